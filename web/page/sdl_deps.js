// SDL's audio driver calls these two of the runtime's functions from its own script
// without declaring them; this declares them for it.
mergeInto(LibraryManager.library, {
  featherloop_sdl_audio_deps__deps: ['$autoResumeAudioContext', '$dynCall'],
  featherloop_sdl_audio_deps: function() {},
});

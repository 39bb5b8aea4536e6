// Under node there is no browser: SDL asks the navigator for the languages and the
// gamepads when it starts; an empty one answers that there are none.
if (typeof navigator === 'undefined') {
  globalThis.navigator = { userAgent: 'node', languages: [], language: '', getGamepads: () => [] };
}

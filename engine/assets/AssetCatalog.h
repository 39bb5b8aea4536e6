#pragma once
// The asset catalog: a folder tree under one root, addressed by relative paths such as
// "Template/Game/Bird.json". Files are read on a background thread and delivered on the
// main thread in the platform-events stage of a later tick; in deterministic mode (the
// headless harness) every read started in one tick is delivered at the start of the next.
// A build without threads (FEATHERLOOP_SINGLE_THREAD) runs the reads in the same order on
// the main thread, in the platform-events stage, instead.
//
// An address that is absolute, contains "..", a backslash or an empty segment would leave
// the root: it is refused with an error and nothing is read.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>
#include "engine/core/CurrentInstance.h"

#include "engine/assets/MappedFile.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/render/Font.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/sched/Async.h"
#include "engine/sched/Completion.h"

namespace engine {

using Bytes = std::shared_ptr<const std::vector<unsigned char>>;

struct LoadResult {
  Bytes bytes;
  std::shared_ptr<PixelImage> image;         // for picture loads
  std::shared_ptr<const MappedFile> mapped;  // for mapped reads
};

class AssetCatalog : public CurrentInstance<AssetCatalog> {
 public:
  AssetCatalog(std::filesystem::path root, bool deterministic);
  ~AssetCatalog();
  AssetCatalog(const AssetCatalog&) = delete;
  AssetCatalog& operator=(const AssetCatalog&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  static bool IsSafeAddress(std::string_view address, std::string& why);

  // The index of every file under the root, made when the catalog opens.
  void Rescan();
  bool Exists(std::string_view address) const;
  // Every address under a folder address (with or without the trailing '/'), sorted.
  std::vector<std::string> List(std::string_view folder) const;
  size_t FileCount() const { return index_.size(); }
  // Why nothing can be read ("is not a folder", "holds no files"), or empty. Not logged
  // here: the owner knows what a catalog without files means for it.
  const std::string& Problem() const { return problem_; }

  // Loads. A failure is logged once with the address and ends the awaiting chain.
  Async<Bytes> LoadBytes(std::string address);
  Async<std::string> LoadText(std::string address);
  // A picture in the game's own RGBA format (".rgba") is read for its size here and for
  // its pixels when it is first drawn (DeferredTexture); a PNG is decoded here.
  static bool IsDeferredPicture(std::string_view address);
  Async<std::shared_ptr<Texture>> LoadTexture(std::string address, IRenderBackend& backend);
  // An atlas: the JSON rectangles at jsonAddress cut the picture at imageAddress.
  Async<std::shared_ptr<SpriteAtlas>> LoadAtlas(std::string jsonAddress, std::string imageAddress,
                                                IRenderBackend& backend);
  Async<std::shared_ptr<FontAsset>> LoadFont(std::string address, int faceIndex = 0);
  Async<std::shared_ptr<AudioClip>> LoadAudio(std::string address, IAudioBackend& backend);

  // What a read hands over: the file's bytes; a picture decoded (and the bytes); for a
  // backend that wants no pixels or a picture read at its first draw, a picture's size
  // alone, read from its header without reading or decoding the rest; or the file mapped
  // (fonts: large, and mostly never touched).
  enum class ReadAs { Bytes, Picture, PictureSize, Mapped };
  // Starts a read; the completion settles on the main thread (Deliver).
  std::shared_ptr<Completion<LoadResult>> Read(std::string address, ReadAs as);
  std::shared_ptr<Completion<LoadResult>> Read(std::string address, bool decodeImage) {
    return Read(std::move(address), decodeImage ? ReadAs::Picture : ReadAs::Bytes);
  }
  // Platform-events stage: hand finished reads to their awaiters.
  void Deliver();
  size_t InFlight() const;

 private:
  struct Job {
    std::string address;
    std::filesystem::path path;
    ReadAs as;
    std::shared_ptr<Completion<LoadResult>> completion;
  };
  struct Done {
    Job job;
    LoadResult result;
    std::string error;
  };
  void WorkerLoop();
  void Pump();
  // Takes the oldest job, runs it without the lock and files its result (lock held).
  void RunOldestJob(std::unique_lock<std::mutex>& lock);
  static Done Run(Job job);
  static void ReadSize(Done& done);
  // The read for a picture load: its pixels when the backend wants them now, else its size
  // (a backend that wants none; a picture whose pixels are read at its first draw).
  static ReadAs PictureFor(const IRenderBackend& backend, std::string_view address);
  std::shared_ptr<Texture> TextureFor(const std::string& address, const PixelImage& image,
                                      IRenderBackend& backend) const;

  std::filesystem::path root_;
  // Font reads by the file they resolve to: names that link to one file read it once.
  std::unordered_map<std::string, std::shared_ptr<Completion<LoadResult>>> fontReads_;
  bool deterministic_;
  std::vector<std::string> index_;
  std::string problem_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  std::vector<Done> done_;
  std::vector<Done> delivering_;
  size_t busy_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine

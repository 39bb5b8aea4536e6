/*
 * Indexes the files under one root and turns relative addresses into bytes, text, textures,
 * atlases, fonts and sounds. The typed loads await Read, which queues a Job; the worker thread, or
 * Pump in a build without threads, runs it and files the outcome in done_. Deliver must be called
 * regularly, for it settles the completions of those jobs. mutex_ guards jobs_, done_, busy_ and
 * stopping_, while index_, problem_ and fontReads_ are used without it and never touched by the
 * worker.
 */
#include "engine/assets/AssetCatalog.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/DeferredTexture.h"
#include "engine/render/RawPixels.h"

namespace engine {
AssetCatalog::AssetCatalog(std::filesystem::path root, bool deterministic)
    : root_(std::move(root)), deterministic_(deterministic) {
  Rescan();
#ifndef FEATHERLOOP_SINGLE_THREAD
  // Started after Rescan, so the index is complete before a second thread exists.
  worker_ = std::thread([this] { WorkerLoop(); });
#endif
}

AssetCatalog::~AssetCatalog() {
  {
    // stopping_ must change under the lock: otherwise the worker could test it, miss the notify
    // and sleep on, and the join below would hang.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Reads not yet started are dropped, their completions neither resolved nor rejected. One
    // already running is finished first, as the worker looks at stopping_ only between jobs.
    jobs_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

bool AssetCatalog::IsSafeAddress(std::string_view a, std::string& why) {
  if (a.empty()) return why = "empty address", false;
  if (a.front() == '/' || a.find(':') != std::string_view::npos) return why = "absolute address", false;
  if (a.find('\\') != std::string_view::npos) return why = "backslash in address", false;
  if (a.find('\0') != std::string_view::npos) return why = "NUL in address", false;
  // Compares whole segments: "a/../b" gives "a", then "..", and is refused, while "a..b" is one
  // segment and passes.
  size_t start = 0;
  while (start <= a.size()) {
    const size_t slash = a.find('/', start);
    const std::string_view seg = a.substr(start, slash == std::string_view::npos ? a.size() - start : slash - start);
    if (seg.empty() && slash != std::string_view::npos) return why = "empty segment in address", false;
    if (seg == ".." || seg == ".") return why = "'" + std::string(seg) + "' in address", false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

void AssetCatalog::Rescan() {
  index_.clear();
  problem_.clear();
  std::error_code ec;
  if (!std::filesystem::is_directory(root_, ec)) {
    problem_ = "is not a folder";
    return;
  }
  // The error_code forms keep an unreadable folder from throwing: the walk ends there and the
  // index keeps what was found so far.
  for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // Follows links, so a link to a file counts as a file. A failure here costs only this entry,
    // because increment sets ec anew.
    if (!it->is_regular_file(ec)) continue;
    // Lexically: a file that is a link (the fonts) keeps its place in the tree.
    std::string rel = it->path().lexically_relative(root_).generic_string();
    // Tests the first character of the whole address: ".cache/a" is left out, "Fonts/.a" is kept.
    if (!rel.empty() && rel.front() != '.') index_.push_back(std::move(rel));
  }
  // Exists and List search by halves and need this order.
  std::sort(index_.begin(), index_.end());
  if (index_.empty()) problem_ = "holds no files";
}

bool AssetCatalog::Exists(std::string_view address) const {
  return std::binary_search(index_.begin(), index_.end(), address, std::less<>());
}

// The added '/' keeps "Art" from matching "Artwork/a.png". In the sorted index the matches stand
// side by side, so the loop stops at the first that differs. An empty folder lists everything.
std::vector<std::string> AssetCatalog::List(std::string_view folder) const {
  std::string prefix(folder);
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  std::vector<std::string> out;
  auto it = std::lower_bound(index_.begin(), index_.end(), prefix);
  for (; it != index_.end() && it->compare(0, prefix.size(), prefix) == 0; ++it) out.push_back(*it);
  return out;
}

// Does not consult the index: a missing file shows up only when the job tries to open it.
std::shared_ptr<Completion<LoadResult>> AssetCatalog::Read(std::string address, ReadAs as) {
  auto completion = std::make_shared<Completion<LoadResult>>();
  std::string why;
  if (!IsSafeAddress(address, why)) {
    Log::Error("asset address refused (" + why + "): '" + address + "'");
    // Settled here, before the caller gets it, and not by a later Deliver.
    completion->Reject();
    return completion;
  }
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({address, root_ / address, as, completion});
    // Counted from here until the result is in done_, so zero means that nothing is queued or
    // running.
    ++busy_;
  }
  wake_.notify_one();
  return completion;
}

// Like Run, reports failure through done.error; Deliver takes an empty error as success.
void AssetCatalog::ReadSize(Done& done) {
  auto image = std::make_shared<PixelImage>();
  if (IsDeferredPicture(done.job.address)) {
    Vec2i size;
    if (!ReadRawPictureSize(done.job.path, size, done.error)) return;
    image->width = size.x;
    image->height = size.y;
    done.result.image = std::move(image);
    return;
  }
  std::ifstream in(done.job.path, std::ios::binary);
  if (!in) {
    done.error = "no such asset";
    return;
  }
  unsigned char header[kPngHeaderBytes];
  in.read(reinterpret_cast<char*>(header), sizeof header);
  // gcount is passed because a file shorter than the header fills only part of the buffer.
  if (!ReadPngSize(header, size_t(in.gcount()), *image, done.error)) return;
  done.result.image = std::move(image);
  done.result.bytes = std::make_shared<std::vector<unsigned char>>(header, header + sizeof header);
}

// Static, and works only on the job it is given, so it can run without the lock.
AssetCatalog::Done AssetCatalog::Run(Job job) {
  Done done{std::move(job), {}, {}};
  if (done.job.as == ReadAs::PictureSize) {
    ReadSize(done);
    return done;
  }
  if (done.job.as == ReadAs::Mapped) {
    done.result.mapped = MappedFile::Open(done.job.path, done.error);
    return done;
  }
  // Opened at the end, so that tellg gives the size.
  std::ifstream in(done.job.path, std::ios::binary | std::ios::ate);
  if (!in) {
    done.error = "no such asset";
    return done;
  }
  // One read of the whole file: fonts are tens of megabytes.
  const std::streamsize size = in.tellg();
  auto bytes = std::make_shared<std::vector<unsigned char>>(size > 0 ? size_t(size) : 0);
  in.seekg(0);
  // An empty file skips the read and is no error here: a byte load then delivers an empty vector.
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes->data()), size)) {
    done.error = "read error";
    return done;
  }
  if (done.job.as == ReadAs::Picture) {
    auto image = std::make_shared<PixelImage>();
    if (!DecodeImage(bytes->data(), bytes->size(), *image, done.error)) return done;
    done.result.image = std::move(image);
  }
  done.result.bytes = std::move(bytes);
  return done;
}

// Needs the lock held and jobs_ not empty. The lock is released for the file work, so that Read
// and InFlight on the main thread do not wait for the disk.
void AssetCatalog::RunOldestJob(std::unique_lock<std::mutex>& lock) {
  Job job = std::move(jobs_.front());
  jobs_.pop_front();
  lock.unlock();
  Done done = Run(std::move(job));
  lock.lock();
  // Filing the result and lowering busy_ under one lock keeps the job from dropping out of
  // InFlight in between.
  done_.push_back(std::move(done));
  --busy_;
}

void AssetCatalog::WorkerLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    RunOldestJob(lock);
    // Wakes a deterministic Deliver, which checks busy_ again after each job.
    idle_.notify_all();
  }
}

// Without threads (the web build) the reads run here, on the main thread, in the order they
// were asked for: every one in deterministic mode, as the worker would have finished them
// by now; else as many as fit a slice of the frame, at least one, so that a long start
// keeps drawing its loading screen.
void AssetCatalog::Pump() {
  using Clock = std::chrono::steady_clock;
  constexpr auto kSlice = std::chrono::milliseconds(8);
  const auto start = Clock::now();
  std::unique_lock lock(mutex_);
  while (!jobs_.empty()) {
    // The clock is read only between jobs, so one long read can overrun the slice. With reads of 3
    // ms, jobs start at 0, 3 and 6 ms, and the loop stops at 9. The done_ test guarantees the one
    // read.
    if (!deterministic_ && Clock::now() - start >= kSlice && !done_.empty()) break;
    RunOldestJob(lock);
  }
}

void AssetCatalog::Deliver() {
#ifdef FEATHERLOOP_SINGLE_THREAD
  Pump();
#endif
  {
    std::unique_lock lock(mutex_);
    if (deterministic_) idle_.wait(lock, [this] { return busy_ == 0; });
    // The batch is taken out so that the loop below runs without the lock: code resumed by a
    // completion may call Read, which locks the same mutex. The swap also hands done_ the emptied
    // vector with its capacity.
    delivering_.swap(done_);
  }
  for (Done& d : delivering_) {
    if (d.error.empty()) {
      d.job.completion->Resolve(std::move(d.result));
    } else {
      Log::Error("cannot load asset '" + d.job.address + "': " + d.error);
      d.job.completion->Reject();
    }
  }
  delivering_.clear();
}

size_t AssetCatalog::InFlight() const {
  std::lock_guard lock(mutex_);
  // Finished reads count until a Deliver takes them; the batch being delivered no longer does.
  return busy_ + done_.size();
}

// --- Typed loads -------------------------------------------------------------------------

Async<Bytes> AssetCatalog::LoadBytes(std::string address) {
  const LoadResult r = co_await Read(address, false);
  co_return r.bytes;
}

Async<std::string> AssetCatalog::LoadText(std::string address) {
  const LoadResult r = co_await Read(address, false);
  co_return std::string(r.bytes->begin(), r.bytes->end());
}

bool AssetCatalog::IsDeferredPicture(std::string_view address) {
  constexpr std::string_view kRaw = ".rgba";
  // Strictly longer, so a bare ".rgba" is no picture; the size test also keeps the subtraction
  // from wrapping.
  return address.size() > kRaw.size() && address.substr(address.size() - kRaw.size()) == kRaw;
}

// With a backend that wants pixels, "Bird.png" is decoded and "Bird.rgba" is read for its size;
// with one that wants none, both are read for their size.
AssetCatalog::ReadAs AssetCatalog::PictureFor(const IRenderBackend& backend, std::string_view address) {
  return backend.WantsPixels() && !IsDeferredPicture(address) ? ReadAs::Picture : ReadAs::PictureSize;
}

// The file was checked when its size was read; what can still go wrong (it changed or went
// since) is logged as any failed load is, and the sprites then draw as nothing.
std::shared_ptr<Texture> AssetCatalog::TextureFor(const std::string& address, const PixelImage& image,
                                                  IRenderBackend& backend) const {
  if (!backend.WantsPixels() || !IsDeferredPicture(address)) return backend.CreateTexture(image);
  const Vec2i size{image.width, image.height};
  // The closure holds copies of the path, address and size and no pointer to the catalog, so it
  // does not depend on the catalog being alive at the first draw.
  return std::make_shared<DeferredTexture>(
      size.x, size.y, [path = root_ / address, address, size](IRenderBackend& drawing) {
        std::string error;
        std::shared_ptr<Texture> made = drawing.CreateTextureFilled(
            size, [&](uint8_t* pixels, size_t pitch) { return ReadRawPixels(path, size, pixels, pitch, error); });
        if (made) return made;
        Log::Error("cannot load asset '" + address + "': " + error);
        return drawing.CreateTexture(PixelImage(size.x, size.y));
      });
}

// The address is kept by value across the wait, but the backend only by reference: it must outlive
// the load. The same holds for LoadAtlas and LoadAudio.
Async<std::shared_ptr<Texture>> AssetCatalog::LoadTexture(std::string address, IRenderBackend& backend) {
  const LoadResult r = co_await Read(address, PictureFor(backend, address));
  co_return TextureFor(address, *r.image, backend);
}

Async<std::shared_ptr<SpriteAtlas>> AssetCatalog::LoadAtlas(std::string jsonAddress, std::string imageAddress,
                                                            IRenderBackend& backend) {
  // Both reads are started before either is awaited, so they are queued together and not one after
  // the other.
  auto textRead = Read(jsonAddress, false);
  auto imageRead = Read(imageAddress, PictureFor(backend, imageAddress));
  const LoadResult text = co_await textRead;
  const LoadResult image = co_await imageRead;
  auto atlas = std::make_shared<SpriteAtlas>(std::filesystem::path(jsonAddress).stem().string());
  std::string error;
  if (!atlas->Parse(std::string(text.bytes->begin(), text.bytes->end()),
                    TextureFor(imageAddress, *image.image, backend), error)) {
    const std::string message = "cannot load atlas '" + jsonAddress + "': " + error;
    co_await Fail{message};
  }
  co_return atlas;
}

// A large font (the CJK collection is 20 MB) may stand in the catalog under several names
// that link to one file: that file is mapped once and its pages shared. Mapped, only the
// pages the font library touches are read: a Latin text reads nothing of the CJK glyphs.
Async<std::shared_ptr<FontAsset>> AssetCatalog::LoadFont(std::string address, int faceIndex) {
  std::error_code ec;
  // Resolves links, so that two names for one file give the same key in fontReads_. If that fails,
  // the plain Read below meets the error and reports it in the usual way.
  const std::filesystem::path file = std::filesystem::canonical(root_ / address, ec);
  std::shared_ptr<Completion<LoadResult>> read;
  if (ec) {
    read = Read(address, ReadAs::Mapped);
  } else if (auto it = fontReads_.find(file.string()); it != fontReads_.end() && !it->second->IsRejected()) {
    // Shared whether it is still under way or already settled. A rejected read is not reused, so a
    // later load tries the file again.
    read = it->second;
  } else {
    read = Read(address, ReadAs::Mapped);
    fontReads_[file.string()] = read;
  }
  const LoadResult r = co_await read;
  // r.mapped goes along with the raw pointer because Data() is valid only while the mapping lives.
  // The name is the address's stem: "Fonts/Latin.ttf" gives "Latin".
  auto font = std::make_shared<FontAsset>(std::filesystem::path(address).stem().string(), r.mapped->Data(),
                                          r.mapped->Size(), r.mapped, faceIndex);
  if (!font->IsValid()) {
    const std::string message = "cannot load font '" + address + "'";
    co_await Fail{message};
  }
  co_return font;
}

Async<std::shared_ptr<AudioClip>> AssetCatalog::LoadAudio(std::string address, IAudioBackend& backend) {
  const LoadResult r = co_await Read(address, false);
  std::string error;
  auto clip = backend.Decode(std::filesystem::path(address).stem().string(), *r.bytes, error);
  if (!clip) {
    const std::string message = "cannot load sound '" + address + "': " + error;
    co_await Fail{message};
  }
  co_return clip;
}

}  // namespace engine

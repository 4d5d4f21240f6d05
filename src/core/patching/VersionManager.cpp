/*
 * Brings the patched folders up to the server's build version in a loop driven by callbacks. The
 * stored version is read first, then the server is asked; for the first patch listed, the file
 * list is fetched, then its files one by one, then the JSON among them is encoded, the new version
 * is saved and the server is asked again. An answer without patches ends the loop and runs the
 * stored callback. A failed transfer goes through RetryDownload, where listing_ tells whether the
 * list or a file has to be fetched again.
 */
#include "core/patching/VersionManager.hpp"

#include "core/Shell.hpp"
#include "core/httpHandler/Operations.hpp"
#include "core/localdata/LocalData.hpp"
#include "core/patching/VersionRepository.hpp"
#include "platform/Log.hpp"
#include "platform/Platform.hpp"
#include "rules/utils/Accounts.hpp"

namespace core {
namespace {

using platform::Json;

constexpr int kRetries = 3;
constexpr std::string_view kInfoFile = "patching_info.txt";
constexpr std::string_view kProgressFile = "downloading_list.txt";
constexpr const char* kListFile = "list.txt";
constexpr std::array<std::string_view, 4> kPatchedFolders{"instances", "repository", "resource", "ui"};

// The first segment must be one of the patched folders, with something below it: "ui/a.png"
// passes, "ui/../a.png" does not. The patcher's own files lie outside these folders, so
// "list.txt", a single segment, is refused and a patch cannot replace them.
bool IsPatchable(const std::string& path) {
  const std::vector<std::string> segments = utils::split("/", path);
  const auto isControl = [](unsigned char c) { return c < ' ' || c == 127; };
  const auto isOdd = [](const std::string& segment) { return segment.empty() || segment == "." || segment == ".."; };
  return segments.size() > 1 && std::ranges::count(kPatchedFolders, segments.front()) > 0 &&
         std::ranges::none_of(segments, isOdd) && std::ranges::none_of(path, isControl);
}

}  // namespace

std::optional<std::vector<std::string>> ReadPatchList(std::string_view text) {
  std::vector<std::string> paths;
  // Line breaks around a piece are trimmed and pieces of nothing else are skipped, so
  // "ui/a.png;\r\nui/b.png;\r\n" gives two paths. A line break inside a piece stays and makes the
  // whole list fail.
  for (const std::string& piece : utils::split(";", text)) {
    const std::size_t first = piece.find_first_not_of("\r\n");
    if (first == std::string::npos) continue;
    paths.push_back(piece.substr(first, piece.find_last_not_of("\r\n") - first + 1));
    if (!IsPatchable(paths.back())) return std::nullopt;
  }
  return paths;
}

VersionManager::VersionManager(platform::Platform& platform, GameConfig& config, const Globals& globals,
                               HttpHandler& http, LocalData& localData, Shell& shell)
    : platform_(platform),
      config_(config),
      globals_(globals),
      http_(http),
      localData_(localData),
      shell_(shell),
      retryBudget_(kRetries) {}

void VersionManager::CheckIsThereNewPatch(platform::Callback onDone) {
  LoadPatchingInfo();
  onDone_ = std::move(onDone);
  GetPathListFromServer();
}

void VersionManager::AskAgain() {
  if (!answered_) GetPathListFromServer();
}

void VersionManager::LoadPatchingInfo() {
  const std::optional<std::string> stored = platform_.documents.ReadJson(kInfoFile)["build_version"].AsText();
  if (!stored) {
    if (!platform_.documents.Exists(kInfoFile)) SavePatchingInfo(config_.BUILD_VERSION);
  } else if (utils::VersionNumber(*stored) >= GAME_VERSION) {
    config_.BUILD_VERSION = *stored;
  } else {
    // Copies patched up to a version below the game's own would otherwise still take precedence
    // over the resources, since getRepo prefers the documents.
    DeleteAllVersionFiles();
  }
}

bool VersionManager::SavePatchingInfo(const std::string& version) {
  return platform_.documents.Write(kInfoFile, Json::Object({{"build_version", version}}).Dump());
}

void VersionManager::DeleteAllVersionFiles() {
  for (const std::string_view folder : kPatchedFolders) {
    platform_.documents.MakeDirectory(folder);
    for (const std::string& file : platform_.documents.List(folder)) platform_.documents.Remove(file);
  }
}

void VersionManager::AskForPatches(std::function<void(const PatchList&)> onSuccess) {
  Send<protocol::GetPatchList>(
      http_, localData_, {.ver = GAME_VERSION, .build_version = config_.BUILD_VERSION},
      [this, onSuccess = std::move(onSuccess)](const protocol::AnswerOf<protocol::GetPatchList>& answer) {
        // A lost one has shown the connection notice already.
        if (answer.Lost()) return;
        answer.Succeeded() ? onSuccess(*answer) : shell_.ErrorConnection();
      });
}

void VersionManager::GetPathListFromServer() {
  AskForPatches([this](const PatchList& patches) {
    answered_ = true;
    const bool waiting = !patches.path.empty();
    shell_.ShowPatchStatus(waiting ? PatchStatus::Checking : PatchStatus::Done);
    if (waiting) return LoadPathListFile(patches.path.front());
    // Emptied before it is called, so a second answer, which AskAgain can bring about, does not
    // run it twice.
    if (const platform::Callback onDone = std::exchange(onDone_, {})) onDone();
  });
}

void VersionManager::CheckPatchOnResume() {
  AskForPatches([this](const PatchList& patches) {
    if (patches.path.empty()) return;
    shell_.Ask("confirm_window", "version_old", [this] {
      if (globals_.LOADING_COMPLETE) localData_.SaveAccountInfo();
      platform_.Quit();
    });
  });
}

void VersionManager::LoadPathListFile(const std::vector<std::string>& patch) {
  baseAddress_ = patch.empty() ? "" : patch[0];
  version_ = patch.size() < 2 ? "" : patch[1];
  // A patch to the version that is already there would be listed again for ever.
  if (!platform::IsWebAddress(baseAddress_) || version_.empty() || version_ == config_.BUILD_VERSION) return Fail();
  downloading_ = true;
  shell_.ShowPatchStatus(PatchStatus::Found);
  DownloadPatchingList();
}

void VersionManager::DownloadPatchingList() {
  listing_ = true;
  DownloadFile(baseAddress_ + kListFile, kListFile, [this] { LoadIncomingItemFromList(); });
}

void VersionManager::LoadIncomingItemFromList() {
  const std::optional<std::string> text = platform_.documents.Read(kListFile);
  const auto paths = text ? ReadPatchList(*text) : std::nullopt;
  if (!paths) return Fail();
  remaining_ = *paths;
  total_ = remaining_.size();
  StartPatching();
}

void VersionManager::StartPatching() {
  // An empty list comes here at once and still moves the version on.
  if (remaining_.empty()) return OnePatchDone();
  listing_ = false;
  // The base address must bring its own closing slash. The part "resource/" belongs to the address
  // only and is not in the stored path.
  DownloadFile(baseAddress_ + "resource/" + remaining_.back(), remaining_.back(),
               [this] { DownloadSingleFileSuccess(); });
}

void VersionManager::DownloadFile(const std::string& address, const std::string& path, platform::Callback onStored) {
  download_.Cancel();
  download_ = platform_.network.Download(address, platform_.documents, path,
                                         [this, onStored](bool stored) { stored ? onStored() : RetryDownload(); });
}

void VersionManager::DownloadSingleFileSuccess() {
  retryBudget_ = kRetries;
  // The progress is taken before the pop, as CurrentPatchProgress adds one for the file in hand:
  // with 10 of 10 left it gives "1/10".
  shell_.ShowPatchStatus(PatchStatus::Downloading, CurrentPatchProgress());
  downloaded_.insert(remaining_.back());
  remaining_.pop_back();
  StartPatching();
}

std::string VersionManager::CurrentPatchProgress() const {
  return fmt::format("{}/{}", total_ - remaining_.size() + 1, total_);
}

// Starting from 3, three failures in a row are retried and the fourth fails. A stored file refills
// the budget, a stored list does not.
void VersionManager::RetryDownload() { retryBudget_-- > 0 ? GoOn() : Fail(); }
void VersionManager::GoOn() { listing_ ? DownloadPatchingList() : StartPatching(); }

void VersionManager::Fail() {
  platform::log::Info("the patch {} could not be applied", version_);
  shell_.ErrorConnection();
  shell_.ShowPatchStatus(PatchStatus::Failed);
}

void VersionManager::OnePatchDone() {
  downloading_ = false;
  // The version is recorded after the encoding, so a failure there leaves the old version in
  // place, and that is what the next request sends.
  if (!EncodePatchedFile() || !SavePatchingInfo(version_)) return Fail();
  config_.BUILD_VERSION = version_;
  http_.WhenFree([this] { GetPathListFromServer(); });
}

bool VersionManager::EncodePatchedFile() {
  // A path listed twice is in the set once, which matters because encoding a file a second time
  // would undo the first.
  return std::ranges::all_of(std::exchange(downloaded_, {}), [this](const std::string& path) {
    if (!path.ends_with("json")) return true;
    const std::optional<std::string> text = platform_.documents.Read(path);
    return text && platform_.documents.Write(path, stringXor(*text));
  });
}

void VersionManager::SaveDownloadingProgress() {
  platform_.documents.Write(kProgressFile, Json::Array({remaining_.begin(), remaining_.end()}).Dump());
}

void VersionManager::ResumeDownloadingProgress() {
  // When the save failed, the file is still that of an earlier patch; it is taken only if it holds all that is left.
  std::vector<std::string> saved;
  for (const Json& path : platform_.documents.ReadJson(kProgressFile).Items()) saved.push_back(path.Text());
  // Files are taken from the back, so an earlier list of the same patch begins with all of
  // remaining_: with {a, b} left, a saved {a, b, c} fits, and c is fetched again. The size limit
  // below keeps the unsigned subtraction in CurrentPatchProgress from wrapping.
  const bool holdsAll = std::ranges::mismatch(remaining_, saved).in1 == remaining_.end();
  if (holdsAll && saved.size() <= total_ && std::ranges::all_of(saved, IsPatchable)) {
    remaining_ = saved;
  }
  GoOn();
}

}  // namespace core

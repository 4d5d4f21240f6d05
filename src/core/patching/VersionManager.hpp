// The content patcher: at every start it downloads the patches that the server lists, one after the other, into the
// documents.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/httpHandler/HttpHandler.hpp"
#include "platform/Task.hpp"
#include "protocol/login.hpp"

namespace core {

struct GameConfig;

/// The paths of a patch's file list; nothing when one of them could reach outside the patched folders.
std::optional<std::vector<std::string>> ReadPatchList(std::string_view text);

class VersionManager {
 public:
  VersionManager(platform::Platform& platform, GameConfig& config, const Globals& globals, HttpHandler& http,
                 LocalData& localData, Shell& shell);
  ~VersionManager() { download_.Cancel(); }

  /// Applies every waiting patch, then calls back.
  void CheckIsThereNewPatch(platform::Callback onDone);
  /// For a touch on the logo: asks again, until the server has answered once.
  void AskAgain();
  /// Offers to quit when patches wait, since none is applied while the game runs.
  void CheckPatchOnResume();
  bool IsDownloading() const { return downloading_; }
  void SaveDownloadingProgress();
  void ResumeDownloadingProgress();
  std::string CurrentPatchProgress() const;

 private:
  void LoadPatchingInfo();
  bool SavePatchingInfo(const std::string& version);
  void DeleteAllVersionFiles();
  void GetPathListFromServer();
  using PatchList = protocol::GetPatchList::Reply;
  void AskForPatches(std::function<void(const PatchList&)> onSuccess);
  /// A patch's base address and its build version.
  void LoadPathListFile(const std::vector<std::string>& patch);
  void DownloadPatchingList();
  void LoadIncomingItemFromList();
  void StartPatching();
  void DownloadFile(const std::string& address, const std::string& path, platform::Callback onStored);
  void DownloadSingleFileSuccess();
  void RetryDownload();
  void GoOn();
  void OnePatchDone();
  bool EncodePatchedFile();
  void Fail();

  platform::Platform& platform_;
  GameConfig& config_;
  const Globals& globals_;
  HttpHandler& http_;
  LocalData& localData_;
  Shell& shell_;

  platform::Callback onDone_;
  bool answered_ = false;
  std::string baseAddress_, version_;
  /// Fetched from the back.
  std::vector<std::string> remaining_;
  std::size_t total_ = 0;
  std::set<std::string> downloaded_;
  bool downloading_ = false, listing_ = false;
  int retryBudget_;
  platform::Task download_;
};

}  // namespace core

// The operations of patches, registration and logging in.
#pragma once

#include "protocol/Operation.hpp"

namespace protocol {

/// The content patches that lead from the game's data version to the newest, in the order in which they apply.
struct GetPatchList {
  static constexpr std::string_view kPath = "login/get_patch_list.php";
  static constexpr bool kFetch = true;
  struct Request {
    int ver = 0;
    /// Such as "v127".
    std::string build_version;

    ORBFATE_FIELDS(ver, build_version)
  };
  struct Reply {
    /// Each a patch's base address and its build version; none when the data is current.
    std::vector<std::vector<std::string>> path;

    ORBFATE_FIELDS(path)
  };
  using Refusal = Reason;
};

/// The user id of a device's new account.
struct Registered {
  std::optional<int> uid;

  ORBFATE_FIELDS(uid)
};

/// The user id of the account that the device has already.
struct KnownDevice : Registered {};

struct NewEasyUser {
  static constexpr std::string_view kPath = "login/new_easy_user.php";
  struct Request {
    std::string deviceid;
    int ver = 0;
    /// The device's digest with the signing key.
    Token secret;
    std::optional<Token> platform;

    ORBFATE_FIELDS(deviceid, ver, secret, platform)
  };
  using Reply = Registered;
  using Refusal = KnownDevice;
};

struct NewAccountUser {
  static constexpr std::string_view kPath = "login/new_account_user.php";
  struct Request {
    std::string user;
    /// The password itself.
    std::string pwd;
    std::string email;
    /// The server keeps nothing of it.
    std::optional<std::string> deviceid;

    ORBFATE_FIELDS(user, pwd, email, deviceid)
  };
  using Reply = Nothing;
  /// kNameTaken for a user name that is taken.
  using Refusal = Why;
  static constexpr std::string_view kNameTaken = "duplicate";
};

/// What a login proves itself with: the session hash made with a new code, that code, and the game's version.
struct LoginProof {
  Token pwd;
  int code = 0;
  int ver = 0;

  ORBFATE_FIELDS(pwd, code, ver)
};

/// The `reason` of a login that is refused unchecked, since the proofs of that kind of login to that account have
/// failed too often in a row of late.
inline constexpr std::string_view kLoginsWait = "too_many_login_failures";

struct LoggedIn {
  std::optional<int> uid;
  /// The address of a newer package of the game.
  std::optional<std::string> link;

  ORBFATE_FIELDS(uid, link)
};

/// Also the silent re-login of either kind of account, which tells the server a new session code.
struct EasyLogIn {
  static constexpr std::string_view kPath = "login/easy_login.php";
  struct Request {
    int uid = 0;
    LoginProof proof;
    /// Left out by the re-login.
    std::optional<Token> platform;

    ORBFATE_FIELDS(uid, proof, platform)
  };
  using Reply = LoggedIn;
  using Refusal = Reason;
};

struct AccountLogIn {
  static constexpr std::string_view kPath = "login/account_login.php";
  struct Request {
    std::string user;
    LoginProof proof;
    std::optional<Token> platform;

    ORBFATE_FIELDS(user, proof, platform)
  };
  using Reply = LoggedIn;
  using Refusal = Reason;
};

using LoginOperations = OperationList<GetPatchList, NewEasyUser, NewAccountUser, EasyLogIn, AccountLogIn>;

}  // namespace protocol

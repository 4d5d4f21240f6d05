// The operations of the account, the nickname, helpers and the PvP data.
#pragma once

#include "protocol/Operation.hpp"
#include "protocol/Records.hpp"
#include "protocol/login.hpp"
#include "rules/utils/Instances.hpp"

namespace protocol {

/// A device's account takes a user name and a password.
struct BindEasyAccount {
  static constexpr std::string_view kPath = "user/bind_easy_account.php";
  struct Request {
    std::string user;
    /// The password itself.
    std::string newpwd;
    std::string email;
    SignedHashFirst session;

    ORBFATE_FIELDS(user, newpwd, email, session)
  };
  using Reply = Nothing;
  /// kNameTaken for a user name that is taken, as at the registration.
  using Refusal = Why;
  static constexpr std::string_view kNameTaken = NewAccountUser::kNameTaken;
};

struct ChangeAccountPassword {
  static constexpr std::string_view kPath = "user/change_account_password.php";
  struct Request {
    std::string user;
    std::string newpwd;
    std::string oldpwd;
    SignedHashFirst session;

    ORBFATE_FIELDS(user, newpwd, oldpwd, session)
  };
  using Reply = Nothing;
  using Refusal = Reason;
};

struct ChangeNickname {
  static constexpr std::string_view kPath = "user/change_nickname.php";
  struct Request {
    Signed session;
    /// As typed.
    std::string nickname;

    ORBFATE_FIELDS(session, nickname)
  };
  using Reply = Nothing;
  using Refusal = Reason;
};

/// Only a device's account.
struct DeleteAccount {
  static constexpr std::string_view kPath = "user/delete_account.php";
  using Request = SessionOnly;
  using Reply = Nothing;
  using Refusal = Reason;
};

/// Strangers whose lead heroes may help in a battle.
struct GetRandomHelper {
  static constexpr std::string_view kPath = "user/get_random_helper.php";
  static constexpr bool kFetch = true;
  using Request = SessionOnly;
  struct Reply {
    std::vector<AllyEntry> data;

    ORBFATE_FIELDS(data)
  };
  using Refusal = Reason;
};

using UserOperations =
    OperationList<BindEasyAccount, ChangeAccountPassword, ChangeNickname, DeleteAccount, GetRandomHelper>;

}  // namespace protocol

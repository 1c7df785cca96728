// One request as a feature sees it, and what the feature answers.
#pragma once

#include "localserver/Codes.h"
#include "localserver/Game.h"

namespace velk::server {

// Who is asking.
struct Caller {
  bool loggedIn() const { return !login.empty(); }
  bool inRoom() const { return accountId != 0; }

  std::string login;
  int accountId = 0;
};

// The reply's parameters. "code" 0 and the request's "p" are added unless they are there. Null sends no reply, for a
// request that a push answers.
using Reply = NetObjectPtr;

// Any code but 0 undoes whatever the request has changed, so a feature may spend first and refuse later.
inline Reply refuse(int code = RET_BAD_REQUEST) { return makeObject({{"code", code}}); }

class Request {
 public:
  Request(Game& game, Caller& caller, NetObjectPtr params) : game(game), caller(caller), params(std::move(params)) {}

  // The caller's account. Only for room requests, which always have one.
  Account& me() const { return *game.account(caller.accountId); }

  // Keys that must be there. Asking for one that is missing or of another kind gives -1 or "", and the request is
  // then refused whatever the feature answers.
  int number(std::string_view key) { return required<int>(key, -1); }
  std::string text(std::string_view key) { return required<std::string>(key, ""); }
  bool isMalformed() const { return mMalformed; }

  // For a "not yet" that has to be remembered: the changes stay although the code is not 0.
  void keepChanges() { mKeepsChanges = true; }
  bool keepsChanges() const { return mKeepsChanges; }

  Game& game;
  Caller& caller;
  // For optional keys. Use its quiet getters: what a client leaves out is no fault of the server's.
  const NetObjectPtr params;

 private:
  template <class T>
  T required(std::string_view key, T fallback) {
    const T* value = params->findAs<T>(key);
    mMalformed = mMalformed || !value;
    return value ? *value : fallback;
  }

  bool mMalformed = false;
  bool mKeepsChanges = false;
};

}  // namespace velk::server

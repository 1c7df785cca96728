// The form on which a new player picks a name from two lists, asks for a random one or types their own.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/ui/Ui.h"

namespace velk {

class GameTables;
class Layer;

class NamingPanel {
 public:
  // `group` is the screen's touch group.
  NamingPanel(const GameTables& tables, Layer& screen, const Ui& group);
  NamingPanel(const NamingPanel&) = delete;
  NamingPanel& operator=(const NamingPanel&) = delete;
  ~NamingPanel() { mLayout.remove(); }

  // The server's random name: they are numbered from 1, thirty to a surname.
  void SetName(int number);
  // The server's refusal.
  void ShowAlert(int code);

 private:
  // The surnames or the given names.
  struct NameList {
    std::vector<std::string> names;
    Ui view;
    Ui highlight;

    std::string picked() const;
    // The first row whose text occurs in the name, or -1.
    int firstIn(const std::string& name) const;
  };

  void fillList(NameList& list, int tag);
  void pick(NameList& list, const Ui& row);
  void showName(const std::string& name) const;
  void confirm() const;
  void hideAlert() const;

  const GameTables& mTables;
  Ui mLayout;
  NameList mSurnames;
  NameList mGivenNames;
};

}  // namespace velk

// The short ways to the game's own dialogs: a notice, a question, and the notice for a reply that lacks what the page
// needs.
#pragma once

#include <string>

#include "ui/Module.hpp"

namespace ui {
namespace dialogs {

/// For a "success" that lacks what the page needs.
void NetworkErrorNotice(App& app);
void Notice(App& app, std::string message, Callback onClose = {});
void Confirm(App& app, std::string title, std::string message, Callback onConfirm, Callback onCancel = {});

}  // namespace dialogs

template <class Self>
class Dialogs {
 protected:
  void NetworkErrorNotice() const { dialogs::NetworkErrorNotice(Self_().app()); }
  void Notice(std::string message, Callback onClose = {}) const {
    dialogs::Notice(Self_().app(), std::move(message), std::move(onClose));
  }
  void Confirm(std::string title, std::string message, Callback onConfirm, Callback onCancel = {}) const {
    dialogs::Confirm(Self_().app(), std::move(title), std::move(message), std::move(onConfirm), std::move(onCancel));
  }

 private:
  const Self& Self_() const { return static_cast<const Self&>(*this); }
};

}  // namespace ui

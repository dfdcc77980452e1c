#pragma once
// A document control with nothing of its own but a surface, through which the framework's tests
// drive the roads and steps every control takes, so a fault of one shows there and not only in
// one control's tests. Its translated keys read "<key>!".

#include <string>
#include <string_view>

#include "framework/shell/document_control_base.h"

namespace kvad::shell {

class BareSurface : public forms::Form {
 public:
  explicit BareSurface(forms::FormHost* host)
      : Form("UserControl", host, forms::FormKind::kSurface) {}
  forms::Label& lblOnLineStatus = Add<forms::Label>("lblOnLineStatus");
  forms::ImageButton& btnPrzeslij = Add<forms::ImageButton>("btnPrzeslij");
};

// What a control states of its files: a log of its own, and a save name the tests can tell.
inline constexpr store::ControlProfile kBareProfile{.log_name = "Bare.log",
                                                    .save_name_prefix = "СЧЁТ_"};

class BareControl : public DocumentControlBase {
 public:
  explicit BareControl(container::Container& c, const store::ControlProfile& profile = kBareProfile)
      : DocumentControlBase(c, profile), surface_(&c) {}
  forms::Form& Surface() override { return surface_; }
  void Show() override {}
  using DocumentControlBase::AskAndLoad;
  using DocumentControlBase::KeepPartnerFile;
  using DocumentControlBase::LinesReady;
  using DocumentControlBase::LoadDocumentFile;
  using DocumentControlBase::LoadPartnerFile;
  using DocumentControlBase::LoadUserFile;
  using DocumentControlBase::PickUpWaitingDocument;
  using DocumentControlBase::RefreshDictionaryFile;
  using DocumentControlBase::RefreshKeptPartnerFile;
  using DocumentControlBase::RefreshPartnerFile;
  using DocumentControlBase::SaveDocument;
  using DocumentControlBase::SendDocument;
  using DocumentControlBase::TakePortalAddresses;

 protected:
  forms::Label* OnLineStatusLabel() override { return &surface_.lblOnLineStatus; }
  forms::Widget* SendButton() override { return &surface_.btnPrzeslij; }
  std::string Translate(std::string_view key) override { return std::string(key) + "!"; }

 private:
  BareSurface surface_;
};

}  // namespace kvad::shell

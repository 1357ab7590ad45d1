#pragma once
// The embedded messages editor. Unlike the other editors it works against the radio: right
// after it opens it reads the record from the radio (closing itself when that fails), and
// its Write button writes the record back, behind the radio's password when one is set
// (three tries). Change Password stores a new password into the record and sends the
// password block. The radio traffic, the dialogs and the closing are the program's, handed
// in as EmbeddedServices; the page keeps the image's embedded section up to date.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "core/CommandIds.h"
#include "service/EmbeddedData.h"
#include "ui/form/FormPage.h"

namespace mq::pages {

namespace EmbeddedId {
inline constexpr int kDialog = 4200;
// Labels and edits of the four messages: label kFirstMessage + 2i, edit kFirstMessage + 2i + 1.
inline constexpr int kFirstMessage = 4201;
inline constexpr int kWrite = 4210, kChangePassword = 4211;
// The "Input Password" dialog.
inline constexpr int kPasswordDialog = 4220, kPasswordLabel = 4221, kPasswordEdit = 4222;
// The "Change Password" dialog: labels and edits of the old, new and confirmed password.
inline constexpr int kChangeDialog = 4230, kOldLabel = 4231, kOldEdit = 4232, kNewLabel = 4233,
                     kNewEdit = 4234, kConfirmLabel = 4235, kConfirmEdit = 4236;
inline constexpr int kPasswordTries = 3;
}  // namespace EmbeddedId

using EmbeddedBytes = std::array<std::uint8_t, EmbeddedData::kSize>;

// What the view asks of the program. The radio functions show their own messages and
// return whether they succeeded.
struct EmbeddedServices {
    std::function<bool(EmbeddedBytes&)> readRadio;
    std::function<bool(const EmbeddedBytes&)> writeRadio;
    std::function<bool(std::span<const std::uint8_t, 8>)> writePasswordBlock;
    std::function<bool(ui::FormPage&)> runDialog;  // modal, true on OK
    std::function<void(int messageId)> inform;
    std::function<void(std::function<void()>)> later;  // once the view is shown
    std::function<void()> close;                       // the view closes itself
};

// The "Input Password" dialog: one masked edit of at most 8 characters.
class PasswordPage : public ui::FormPage {
public:
    PasswordPage();
    void initialUpdate() override;
    std::string typed() const { return form()[EmbeddedId::kPasswordEdit].text; }
};

// The "Change Password" dialog: old, new and confirmed password, masked.
class ChangePasswordPage : public ui::FormPage {
public:
    ChangePasswordPage();
    void initialUpdate() override;
    std::string text(int editId) const { return form()[editId].text; }
};

class CViewEmbedded : public ui::FormPage {
public:
    CViewEmbedded(EmbeddedData& record, EmbeddedServices services);

    // Shows the section, then reads the radio once the view is up.
    void initialUpdate() override;
    void refresh() override;
    void commit() override;
    int helpTopic() const override { return CommandId::Embedded; }

    // The steps the view's events run (public for tests).
    bool load();
    bool write();
    bool changePassword();

private:
    void show();
    bool askPassword();

    EmbeddedData& record_;
    EmbeddedServices services_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // guards the deferred read
};

}  // namespace mq::pages

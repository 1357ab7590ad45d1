/*
 * Builds three pages over an embedded-messages record: a password prompt, a change-password dialog
 * and the messages editor. The editor keeps four label and edit pairs whose ids come from
 * messageLabel and messageEdit, fills the edits from the record in show, and writes typed text
 * back in commit whenever an edit loses focus. All radio traffic and dialogs go through
 * EmbeddedServices. load runs once the view is up, write commits and then asks for the password
 * before sending the whole record, and changePassword checks the old, new and confirmed texts
 * before it sends only the password block.
 */
#include "service/pages/EmbeddedView.h"

#include <algorithm>

#include "core/TextIds.h"
#include "ui/form/Relabel.h"

namespace mq::pages {

using namespace EmbeddedId;
using ui::ControlKind;
namespace L = ui::layout;

namespace {

// Maps message index i (0 to 3) to the record's text field; this order fixes which edit shows
// which message.
constexpr EmbeddedText kMessages[] = {EmbeddedText::Message1, EmbeddedText::Message2,
                                      EmbeddedText::Message3, EmbeddedText::Message4};
constexpr std::size_t kPasswordWidth = 8;

// Labels and edits interleave: for i = 2 the label is kFirstMessage + 4 and its edit is
// kFirstMessage + 5.
int messageLabel(int i) {
    return kFirstMessage + 2 * i;
}
int messageEdit(int i) {
    return kFirstMessage + 2 * i + 1;
}

void addPasswordEdit(ui::Form& f, int id) {
    auto& c = f.add(id, ControlKind::Edit);
    c.maxLength = static_cast<int>(kPasswordWidth);
    c.masked = true;
}

}  // namespace

PasswordPage::PasswordPage() : FormPage("CDlgPassword") {
    auto& f = form();
    f.add(kPasswordLabel, ControlKind::Label, "Please Input Password:");
    addPasswordEdit(f, kPasswordEdit);
    f.setLayout(L::column({L::control(kPasswordLabel), L::control(kPasswordEdit)}));
}

void PasswordPage::initialUpdate() {
    ui::relabel(form(), kPasswordDialog);
}

ChangePasswordPage::ChangePasswordPage() : FormPage("CDlgChangePassword") {
    auto& f = form();
    f.add(kOldLabel, ControlKind::Label, "Old Password");
    addPasswordEdit(f, kOldEdit);
    f.add(kNewLabel, ControlKind::Label, "New Password");
    addPasswordEdit(f, kNewEdit);
    f.add(kConfirmLabel, ControlKind::Label, "Confirm Password");
    addPasswordEdit(f, kConfirmEdit);
    f.setLayout(L::column({L::row(kOldLabel, kOldEdit), L::row(kNewLabel, kNewEdit),
                           L::row(kConfirmLabel, kConfirmEdit)}));
}

void ChangePasswordPage::initialUpdate() {
    ui::relabel(form(), kChangeDialog);
}

CViewEmbedded::CViewEmbedded(EmbeddedData& record, EmbeddedServices services)
    : FormPage("CViewEmbedded"), record_(record), services_(std::move(services)) {
    auto& f = form();
    std::vector<ui::LayoutItem> rows;
    for (int i = 0; i < 4; ++i) {
        // Each edit's length is capped at its field's width in the record, so typed text always
        // fits. Losing focus commits all four edits, not only the one that was left.
        f.add(messageLabel(i), ControlKind::Label, "Message NO." + std::to_string(i + 1));
        auto& edit = f.add(messageEdit(i), ControlKind::Edit);
        edit.maxLength = static_cast<int>(EmbeddedData::width(kMessages[i]));
        f.on(messageEdit(i), ui::FormEvent::FocusOut, [this] { commit(); });
        rows.push_back(L::row(messageLabel(i), messageEdit(i)));
    }
    f.add(kWrite, ControlKind::PushButton, "Write");
    f.add(kChangePassword, ControlKind::PushButton, "Change Password");
    f.on(kWrite, ui::FormEvent::Clicked, [this] { write(); });
    f.on(kChangePassword, ui::FormEvent::Clicked, [this] { changePassword(); });
    rows.push_back(L::columns({L::control(kWrite), L::control(kChangePassword), L::stretch()}));
    rows.push_back(L::stretch());
    f.setLayout(L::column(std::move(rows)));
}

void CViewEmbedded::initialUpdate() {
    ui::relabel(form(), kDialog);
    show();
    if (services_.later) {
        // The read is deferred until the view is shown. The weak_ptr to alive_ makes the callback
        // skip load when the view has been destroyed before it runs. With no later function set,
        // no read happens at all.
        services_.later([this, alive = std::weak_ptr<int>(alive_)] {
            if (alive.lock())
                load();
        });
    }
}

void CViewEmbedded::refresh() {
    show();
}

void CViewEmbedded::show() {
    for (int i = 0; i < 4; ++i)
        form().setText(messageEdit(i), record_.text(kMessages[i]));
}

void CViewEmbedded::commit() {
    // Only messages whose text differs from the record are passed to setText, so untouched fields
    // are not rewritten.
    for (int i = 0; i < 4; ++i) {
        const std::string& typed = form()[messageEdit(i)].text;
        if (typed != record_.text(kMessages[i]))
            record_.setText(kMessages[i], typed);
    }
}

bool CViewEmbedded::load() {
    // The buffer starts zeroed. On a failed read the view closes and the record is left as it was;
    // on success the whole buffer replaces the record's bytes.
    EmbeddedBytes bytes{};
    if (!services_.readRadio(bytes)) {
        services_.close();
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), record_.bytes().begin());
    show();
    return true;
}

bool CViewEmbedded::askPassword() {
    // Without a password, writing goes ahead at once. Otherwise the user gets kPasswordTries
    // prompts: Cancel stops at once, and each wrong entry is reported before the next prompt.
    if (!record_.hasPassword())
        return true;
    for (int tries = 0; tries < kPasswordTries; ++tries) {
        PasswordPage page;
        if (!services_.runDialog(page))
            return false;
        if (record_.acceptsPassword(page.typed()))
            return true;
        services_.inform(MessageId::WrongPassword);
    }
    return false;
}

bool CViewEmbedded::write() {
    // Commits first, so text still sitting in a focused edit is part of what gets sent.
    commit();
    if (!askPassword())
        return false;
    EmbeddedBytes bytes{};
    std::copy(record_.bytes().begin(), record_.bytes().end(), bytes.begin());
    return services_.writeRadio(bytes);
}

bool CViewEmbedded::changePassword() {
    ChangePasswordPage page;
    if (!services_.runDialog(page))
        return false;
    // Only whoever knows the password may change it, and a mistyped new one is refused
    // rather than locking the messages behind it.
    if (!record_.acceptsPassword(page.text(kOldEdit))) {
        services_.inform(MessageId::WrongPassword);
        return false;
    }
    if (page.text(kNewEdit) != page.text(kConfirmEdit)) {
        services_.inform(MessageId::PasswordsDiffer);
        return false;
    }
    // The new password goes into the record before it is sent, and the record keeps it whatever
    // writePasswordBlock returns.
    record_.setText(EmbeddedText::Password, page.text(kNewEdit));
    // The password block is the record's bytes 8 to 15, and it is sent on its own rather than with
    // the whole record.
    const auto block = record_.bytes().subspan<8, 8>();
    return services_.writePasswordBlock(block);
}

}  // namespace mq::pages

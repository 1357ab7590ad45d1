/*
 * Builds the callbacks the embedded messages page uses and registers a view entry whose factory
 * creates that page over the radio image's embedded data. Every callback holds the main frame by
 * reference, so the frame must outlive the page. Reading uses a link host whose closeAllEditors
 * spares the embedded editor, while both writes use the frame's own link host. Deferred work and
 * closing run through zero-delay timers on the frame.
 */
#include "app/frame/EmbeddedServices.h"

#include <QTimer>

#include "app/frame/ChildFrame.h"
#include "app/frame/Dialogs.h"
#include "app/frame/EditorWindows.h"
#include "app/frame/FrameHosts.h"
#include "app/frame/MainFrame.h"
#include "app/frame/RadioCommands.h"
#include "app/pages/FrameTables.h"
#include "core/Settings.h"
#include "image/RadioImage.h"
#include "link/transfer/ServiceTransfers.h"
#include "service/pages/EmbeddedView.h"

namespace mq::app {

namespace {

// The frame's link host, except that adopting the radio closes every editor but the
// embedded messages editor that is reading it.
class EmbeddedLinkHost : public FrameLinkHost {
public:
    explicit EmbeddedLinkHost(CMainFrame& frame) : FrameLinkHost(frame), frame_(frame) {}
    void closeAllEditors() override {
        // editorWindow returns null when no embedded window is open, and closeAllExcept then
        // closes every editor.
        frame_.editors().closeAllExcept(frame_.editorWindow(Cmd::Embedded));
    }

private:
    CMainFrame& frame_;
};

pages::EmbeddedServices services(CMainFrame& frame) {
    pages::EmbeddedServices s;
    s.readRadio = [&frame](pages::EmbeddedBytes& out) {
        auto protocol = frame.radioCommands().serviceProtocol();
        EmbeddedLinkHost host(frame);
        // Succeeds only on ServiceResult::Done; the special host exists only for the length of
        // this one read.
        return readEmbedded(*protocol, host, true, out) == ServiceResult::Done;
    };
    s.writeRadio = [&frame](const pages::EmbeddedBytes& bytes) {
        auto protocol = frame.radioCommands().serviceProtocol();
        return writeEmbedded(*protocol, frame.linkHost(), bytes) == ServiceResult::Done;
    };
    // The span's fixed extent means a password block is always exactly 8 bytes.
    s.writePasswordBlock = [&frame](std::span<const std::uint8_t, 8> block) {
        auto protocol = frame.radioCommands().serviceProtocol();
        return writePasswordBlock(*protocol, frame.linkHost(), block) == ServiceResult::Done;
    };
    s.runDialog = [&frame](ui::FormPage& page) { return runFormDialog(page, &frame); };
    s.inform = [&frame](int id) {
        frame.prompt().inform(id, language().message(id), PromptIcon::Warning);
    };
    s.later = [&frame](std::function<void()> f) {
        // While the radio is quiet the work is dropped, not queued; otherwise it runs on the next
        // event-loop pass, tied to the frame's lifetime.
        if (!frame.radioQuiet())
            QTimer::singleShot(0, &frame, std::move(f));
    };
    s.close = [&frame] {
        // After the page's own call has returned: closing destroys the page.
        QTimer::singleShot(0, &frame, [&frame] {
            // The window is looked up again when the timer fires, so nothing happens if it has
            // already closed.
            if (auto* child = frame.editorWindow(Cmd::Embedded))
                emit child->closeRequested();
        });
    };
    return s;
}

}  // namespace

void registerEmbeddedView(CMainFrame& frame) {
    auto entry = ui::ViewRegistry::Entry::view(Cmd::Embedded, [&frame] {
        return std::make_unique<pages::CViewEmbedded>(RadioImage::instance().embedded(),
                                                      services(frame));
    });
    // The embedded editor's bar is the default one without the AlsoPrint button.
    entry.bar = ui::BarState::without(ui::HiddenBar::AlsoPrint);
    ui::ViewRegistry::instance().add(std::move(entry));
}

}  // namespace mq::app

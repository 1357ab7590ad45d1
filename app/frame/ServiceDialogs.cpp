// The Program menu's Base Band and Factory Mode dialogs: their radio traffic through the
// service transfers, their messages, and what the document takes over when they close.

#include <algorithm>

#include "app/frame/Dialogs.h"
#include "app/frame/MainFrame.h"
#include "app/frame/RadioCommands.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "image/RadioImage.h"
#include "link/transfer/ConnectService.h"
#include "link/transfer/ServiceTransfers.h"
#include "service/pages/BaseBandPage.h"

namespace mq::app {

void RadioCommands::baseBand() {
    auto protocol = serviceProtocol();
    if (ConnectService(*protocol, frame_.linkHost(), kModeWrite) == 0)
        return;
    runBaseBand(*protocol);
    protocol->setMode(kModeIdle);
    protocol->close();
}

void RadioCommands::runBaseBand(RadioProtocol& protocol) {
    auto& tune = RadioImage::instance().tune();
    pages::TuningBytes copy{};
    std::copy(tune.bytes().begin(), tune.bytes().end(), copy.begin());
    pages::BaseBandLink link;
    link.read = [&protocol](pages::TuningBytes& t) { return readBaseBand(protocol, t); };
    link.write = [&protocol](const pages::TuningBytes& t) { return writeBaseBand(protocol, t); };
    link.inform = [this](int id) {
        const bool failed = id == MessageId::TuneReadFailed || id == MessageId::TuneWriteFailed;
        frame_.prompt().inform(id, language().message(id),
                               failed ? PromptIcon::Warning : PromptIcon::Information);
    };
    pages::BaseBandPage page(copy, link);
    // OK keeps the page on show too; Cancel keeps what page switches, READ and WRITE stored.
    if (runFormDialog(page, &frame_))
        page.commit();
    const auto& registers = page.tuning();
    std::copy(registers.begin() + baseband::kFirstByte, registers.end(),
              tune.bytes().begin() + baseband::kFirstByte);
}

}  // namespace mq::app

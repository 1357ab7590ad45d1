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
#include "link/transfer/FactoryTransfers.h"
#include "link/transfer/RadioTransfer.h"
#include "link/transfer/ServiceTransfers.h"
#include "service/pages/BaseBandPage.h"
#include "settings/pages/FactoryPage.h"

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

void RadioCommands::factoryMode() {
    frame_.commitAll();
    auto& image = RadioImage::instance();
    auto protocol = serviceProtocol();
    LinkHost& host = frame_.linkHost();
    pages::FactoryLink link;
    link.identify = [&](pages::FactoryRadio& radio) {
        RadioIdentification id;
        if (!factoryIdentify(*protocol, host, id))
            return false;
        radio = {id.firmware, id.radioType, id.modelName};
        return true;
    };
    link.read = [&](pages::RadioInfoBytes& info) {
        return factoryReadBlocks(*protocol, host, info) == ServiceResult::Done;
    };
    link.write = [&](const pages::RadioInfoBytes& info) {
        return factoryWriteBlocks(*protocol, host, info) == ServiceResult::Done;
    };
    // What the tune switch should send is not known: it only finds the radio.
    link.findRadio = [&] {
        if (searchRadio(*protocol, host) != 0)
            protocol->close();
    };
    pages::FactoryPage page(image.radioInfo().bytes(), identity().radioType, link);
    if (!runFormDialog(page, &frame_))
        return;
    page.commit();
    applyFactoryResult(host, image, factoryResultOf(page.opened(), page.info()));
}

}  // namespace mq::app

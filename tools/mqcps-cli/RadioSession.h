#pragma once
// What the mqcps-cli commands that talk to a radio share: the --port choice applied to the
// protocol, and for the workshop commands a link host that answers with the command's prompt.

#include "link/RadioProtocol.h"
#include "link/transfer/LinkHost.h"
#include "tools/mqcps-cli/Cli.h"

namespace mq::cli {

class ServiceLinkHost : public LinkHost {
public:
    explicit ServiceLinkHost(CliPrompt& prompt) : prompt_(prompt) {}
    UserPrompt& prompt() override { return prompt_; }

private:
    CliPrompt& prompt_;
};

// --port N starts the search at port N (then COM1-COM16 as always); --port DEVICE uses that
// device as port 1 and searches nothing else.
void preparePort(const PortChoice& port, RadioProtocol& protocol);

}  // namespace mq::cli

#pragma once
// The service connection: the short connect-identify-check sequence the service commands
// (alignment, tuning data, base band, factory data) start with. Runs on the caller's thread
// with one program-wide protocol object.

#include <cstdint>

#include "link/RadioProtocol.h"
#include "link/transfer/LinkHost.h"

namespace mq {

class RadioImage;

// Finds and identifies the radio, checks it (write rules for mode 3, read rules otherwise),
// refuses in mode 3 a radio whose range differs from the document's (message 1142), adopts
// the radio's identity, and switches it into `mode`. Returns 1 with the port left open (the
// caller ends with setMode(1) and closes the port), 0 with the port closed.
int ConnectService(RadioProtocol& protocol, LinkHost& host, std::uint16_t mode);

struct RadioConnection;
// Makes a connected radio the document's: its type (with the default document when the
// type changed), model name, signalling type, firmware and range (offered to the catalogue,
// with the default channels rebuilt when the range changed); every editor closes and the
// main frame is refreshed.
void adoptRadio(LinkHost& host, const RadioConnection& radio);

}  // namespace mq

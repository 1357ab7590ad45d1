#pragma once
// mqcps --print-pdf OUT [--items ID,...] FILE: the printed report of a codeplug file as a
// PDF, without a window.

#include <filesystem>
#include <string>

namespace mq::app {

// Exit status: 0 written, 2 unknown item ids, 3 the codeplug or the PDF failed.
int printPdf(const std::filesystem::path& out, const std::string& items,
             const std::filesystem::path& codeplug);

}  // namespace mq::app

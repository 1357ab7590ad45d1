/*
 * Produces the printed report of a codeplug file as a PDF without a window. The item ids are
 * parsed, a document whose messages go to standard error opens the file into the shared radio
 * image, and the report is then painted and written the same way as the File menu's export.
 */
#include "app/print/PrintPdf.h"

#include <cstdio>

#include "app/print/PagePainter.h"
#include "core/ModelCatalogue.h"
#include "core/Prompt.h"
#include "core/Settings.h"
#include "document/CKVNDoc.h"
#include "image/RadioImage.h"
#include "print/PrintJob.h"

namespace mq::app {
namespace {

// Without a window the document's messages go to standard error.
class ErrorStreamPrompt : public UserPrompt {
public:
    void inform(int, const std::string& text, PromptIcon) override {
        std::fprintf(stderr, "mqcps: %s\n", text.c_str());
    }
    Answer ask(int, const std::string& text, PromptIcon, bool) override {
        std::fprintf(stderr, "mqcps: %s\n", text.c_str());
        // Every question gets the answer No, so anything the document asks while opening is
        // declined.
        return Answer::No;
    }
};

}  // namespace

int printPdf(const std::filesystem::path& out, const std::string& items,
             const std::filesystem::path& codeplug) {
    std::vector<int> ids;
    // An empty --items string leaves the id list empty, and that empty list is passed to reportOf.
    if (!items.empty()) {
        auto parsed = print::parseItemIds(items);
        if (!parsed) {
            std::fprintf(stderr, "mqcps: --items takes print item ids separated by commas\n");
            return 2;
        }
        ids = *parsed;
    }
    ErrorStreamPrompt prompt;
    DocumentHost host;
    CKVNDoc doc(RadioImage::instance(), prompt, host, RecentFileList(std::filesystem::path()));
    if (!doc.open(codeplug))
        return 3;
    auto report = print::reportOf(RadioImage::instance(), ids);
    // The header shows the codeplug's absolute path and no title, with the File menu's margin.
    PrintedReport printed{report.rows(),
                          {print::headerPath(std::filesystem::absolute(codeplug).string()), ""},
                          print::PageGeometry::kFileMenuMargin,
                          print::footerDate()};
    // The PDF uses writePdf's default page size.
    auto outcome = writePdf(out, printed);
    if (outcome != WriteOutcome::Written) {
        std::fprintf(stderr, "mqcps: %s: %s\n", out.c_str(),
                     outcome == WriteOutcome::NotARegularFile ? "not a regular file"
                                                              : "could not be written");
        return 3;
    }
    return 0;
}

}  // namespace mq::app

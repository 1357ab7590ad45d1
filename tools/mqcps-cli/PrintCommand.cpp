// mqcps-cli print: the printed report of a codeplug as plain text pages, with the same page
// breaks, header and footer as the desktop's printout and PDF.

#include <iostream>
#include <memory>

#include "image/RadioImage.h"
#include "print/PrintJob.h"
#include "tools/mqcps-cli/Cli.h"
#include "tools/mqcps-cli/OpenDocument.h"

namespace mq::cli {
namespace {

// An empty items string means every print item, and the page defaults to A4.
struct PrintOptions {
    std::string file;
    std::string items;
    std::string page = "a4";
};

// The --items list is checked before the codeplug is opened. A bad list gives kUsage along with
// every valid id, and no file is read.
int runPrint(Context& ctx, const PrintOptions& o) {
    std::vector<int> ids;
    if (!o.items.empty()) {
        auto parsed = print::parseItemIds(o.items);
        if (!parsed) {
            ctx.err << "mqcps-cli: --items takes print item ids separated by commas:";
            for (int id : print::allItemIds())
                ctx.err << " " << id;
            ctx.err << "\n";
            return kUsage;
        }
        ids = *parsed;
    }
    // The --page check lets only "a4" and "letter" reach this call.
    auto paper = print::paperNamed(o.page);
    OpenDocument session(ctx);
    if (int status = session.open(o.file))
        return status;
    auto report = print::reportOf(RadioImage::instance(), ids);
    // The page size in millimetres gets the same margin as the desktop's File menu print, so the
    // page breaks match that printout.
    auto geometry = print::PageGeometry::fromMillimetres(paper->widthMm, paper->heightMm,
                                                         print::PageGeometry::kFileMenuMargin);
    // The header names the file by its absolute path, so it does not depend on the working
    // directory. The second header part is empty, and the footer carries the date.
    std::string path = std::filesystem::absolute(o.file).string();
    ctx.out << print::renderTextPages(report.rows(), geometry, {print::headerPath(path), ""},
                                      print::footerDate());
    return kOk;
}

Registrar reg({"print", "the printed report of a codeplug as plain text pages",
               [](CLI::App& app) -> Runner {
                   auto o = std::make_shared<PrintOptions>();
                   app.add_option("FILE", o->file, "codeplug file")->required();
                   app.add_option("--items", o->items,
                                  "print item ids, comma-separated (default: all)");
                   app.add_option("--page", o->page, "paper: a4 or letter")
                       ->check(CLI::IsMember({"a4", "letter"}));
                   return [o](Context& ctx) { return runPrint(ctx, *o); };
               }});

}  // namespace
}  // namespace mq::cli

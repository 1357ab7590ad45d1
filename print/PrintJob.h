#pragma once
// What every way of printing a codeplug shares: the item ids a user may name, the report of
// a chosen set of items, and the page header of the current document.

#include <optional>
#include <string>
#include <vector>

#include "image/RadioImage.h"
#include "print/Pagination.h"
#include "print/Report.h"
#include "print/TextPages.h"

namespace mq::print {

// Item ids from "1109,3655" (spaces allowed); nullopt when one is no print item.
std::optional<std::vector<int>> parseItemIds(const std::string& text);
// Every print item's id, in table order.
std::vector<int> allItemIds();

// The report of these items in table order (all of them for an empty list).
Report reportOf(const RadioImage& image, const std::vector<int>& itemIds);

// The header's left text: the codeplug file's path, or the program's title (text 128) for
// a document that has none.
std::string headerPath(const std::string& documentPath);

// Paper the text pages and the PDF know by name; nullopt for another name.
struct PaperSize {
    int widthMm = 210;
    int heightMm = 297;
};
std::optional<PaperSize> paperNamed(const std::string& name);

}  // namespace mq::print

namespace mq::print {

// The print item of an editor's window (the group's item for a record of a numbered list
// and for the channel grid); 0 when the editor has nothing to print.
int itemOfView(int commandId);

}  // namespace mq::print

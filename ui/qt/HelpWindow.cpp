#include "ui/qt/HelpWindow.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "core/Settings.h"
#include "ui/qt/FormWidget.h"

namespace mq::ui {

HelpWindow& HelpWindow::instance() {
    static HelpWindow* window = new HelpWindow;  // lives until the application ends
    return *window;
}

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    l->addWidget(browser_);
    resize(640, 520);
}

std::filesystem::path HelpWindow::helpFolder() {
    std::filesystem::path name = settings().helpFile;
    return settings().programDir() / "help" / name.stem();
}

std::filesystem::path HelpWindow::topicPage(int topic) {
    auto folder = helpFolder();
    auto page = topic ? folder / (std::to_string(topic) + ".html") : folder / "index.html";
    std::error_code ec;
    return std::filesystem::is_regular_file(page, ec) ? page : std::filesystem::path{};
}

bool HelpWindow::showTopic(int topic) {
    auto page = topicPage(topic);
    bool found = !page.empty();
    if (!found)
        page = topicPage(0);
    browser_->setSearchPaths({qs(helpFolder().string())});
    if (page.empty()) {
        browser_->setHtml("<p>" + qs(settings().helpFile) + "</p>");
        current_.clear();
    } else {
        current_ = qs(page.string());
        browser_->setSource(QUrl::fromLocalFile(current_));
    }
    setWindowTitle(browser_->documentTitle().isEmpty() ? qs(language().text(128))
                                                       : browser_->documentTitle());
    show();
    raise();
    activateWindow();
    return found && topic != 0;
}

}  // namespace mq::ui

#include "ui/qt/HelpWindow.h"

#include <algorithm>

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "core/Settings.h"
#include "ui/qt/FormWidget.h"

namespace mq::ui {

HelpWindow& HelpWindow::instance() {
    // The window belongs to the window it was last opened from (see showTopic): it is made
    // again when that window took it along.
    static QPointer<HelpWindow> window;
    if (!window)
        window = new HelpWindow;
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

QString HelpWindow::currentAnchor() const {
    return browser_->source().fragment();
}

bool HelpWindow::showTopic(int topic) {
    return showTopic(topic, {});
}

void HelpWindow::stayAbove() {
    // A window of its own would open behind the maximised main window or, blocked, behind a
    // modal dialog: it becomes a window of the dialog or of the main window instead.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) {
        owner = QApplication::activeWindow();
        if (owner == this || (owner && owner->isAncestorOf(this)))
            owner = parentWidget();
    }
    const bool moved = owner != parentWidget();
    if (moved) {
        setParent(owner, Qt::Window);
        setAttribute(Qt::WA_QuitOnClose, false);
    }
    // Within the screen's working area, over the window it belongs to when newly placed.
    if (auto* s = owner ? owner->screen() : screen()) {
        QRect area = s->availableGeometry();
        QSize size = this->size().boundedTo(area.size() * 85 / 100);
        resize(size);
        if (moved || !area.contains(frameGeometry())) {
            QPoint centre = owner ? owner->frameGeometry().center() : area.center();
            QRect placed(centre - QPoint(size.width() / 2, size.height() / 2), size);
            placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() - size.width()));
            placed.moveTop(
                std::clamp(placed.top(), area.top(), area.bottom() - size.height() - 40));
            move(placed.topLeft());
        }
    }
}

bool HelpWindow::showTopic(int topic, const std::string& anchor) {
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
        QUrl url = QUrl::fromLocalFile(current_);
        if (found && !anchor.empty())
            url.setFragment(qs(anchor));
        browser_->setSource(url);
    }
    setWindowTitle(browser_->documentTitle().isEmpty() ? qs(language().text(128))
                                                       : browser_->documentTitle());
    stayAbove();
    show();
    raise();
    activateWindow();
    return found && topic != 0;
}

}  // namespace mq::ui

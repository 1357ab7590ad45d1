#pragma once
// The program's help: HTML pages per language in the program directory's help folder, one
// folder per help file name (help/<name without extension>/), one page per topic number
// (<number>.html) and the default topic index.html. Shown in one text browser window.

#include <QString>
#include <QWidget>
#include <filesystem>
#include <string>

class QTextBrowser;

namespace mq::ui {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // The one help window, created on first use.
    static HelpWindow& instance();

    // The folder of the current help file (from the settings' help file name).
    static std::filesystem::path helpFolder();
    // The page of a topic, or empty when the help file has none.
    static std::filesystem::path topicPage(int topic);

    // Shows the topic's page, falling back to the default topic; true when the topic itself
    // was found. topic 0 asks for the default topic.
    bool showTopic(int topic);
    // Shows a topic's page at an anchor ("c3666" for a field, "p3656" for a tab), or at its
    // top when the page has no such anchor.
    bool showTopic(int topic, const std::string& anchor);
    // The page shown last, and the anchor it was opened at (empty: its top).
    QString currentPage() const { return current_; }
    QString currentAnchor() const;

private:
    HelpWindow();
    void stayAbove();
    QTextBrowser* browser_;
    QString current_;
};

}  // namespace mq::ui

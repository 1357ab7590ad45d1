/*
 * Reads the command line into StartOptions and starts the program from it. runApplication opens
 * the settings, the model catalogue and the language, in that order, and then takes one of three
 * paths: it writes a PDF and returns, it takes screenshots and returns, or it shows the main frame
 * and runs the event loop. registerEditors fills the view registry with pages bound to the
 * RadioImage singleton, and it must run before the main frame exists. grabScreens shows each
 * editor and dialog in turn, grabs it and saves it as a PNG. F1 help is installed on the frame and
 * finds its topic by walking up from the focused widget.
 */
#include "app/frame/Application.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QSplashScreen>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

#include "app/frame/ChildFrame.h"
#include "app/frame/Dialogs.h"
#include "app/frame/FirstPaintProbe.h"
#include "app/frame/MainFrame.h"
#include "app/frame/ProgressDialog.h"
#include "app/pages/DialogPages.h"
#include "app/pages/FrameTables.h"
#include "app/pages/ViewRadio.h"
#include "app/print/PrintCommands.h"
#include "app/print/PrintPdf.h"
#include "channels/pages/RegisterChannelViews.h"
#include "codeplug/CodeplugLoader.h"
#include "core/Format.h"
#include "core/ModelCatalogue.h"
#include "core/ProgramDir.h"
#include "core/Settings.h"
#include "image/RadioImage.h"
#include "service/pages/BaseBandPage.h"
#include "service/pages/EmbeddedView.h"
#include "service/pages/RegisterServiceViews.h"
#include "service/pages/TuningPages.h"
#include "settings/pages/FactoryPage.h"
#include "settings/pages/RegisterSettingsViews.h"
#include "signalling/pages/RegisterSignallingViews.h"
#include "ui/qt/FormWidget.h"
#include "ui/qt/HelpWindow.h"
#include "ui/qt/QtPrompt.h"

namespace mq::app {

using ui::qs;

// Starts at index 1 to skip the program name. A repeated option overwrites the earlier value, and
// only the last error is kept, while parsing carries on. For example, "--home" given as the last
// argument sets error to "--home needs a value" and leaves home unset.
StartOptions parseArguments(const QStringList& args) {
    StartOptions o;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // Advances i past the value it returns, so a value such as "-x" is never read as an option
        // of its own.
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size()) {
                o.error = a.toStdString() + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--no-splash") {
            o.splash = false;
        } else if (a == "--home") {
            if (auto v = value())
                o.home = v->toStdString();
        } else if (a == "--grab") {
            if (auto v = value())
                o.grabDir = v->toStdString();
            // Screenshot mode turns the splash off even when its directory is missing.
            o.splash = false;
        } else if (a == "--print-pdf") {
            if (auto v = value())
                o.printPdf = v->toStdString();
            o.splash = false;
        } else if (a == "--items") {
            if (auto v = value())
                o.printItems = v->toStdString();
        } else if (a == "--open") {
            if (auto v = value())
                o.openFile = v->toStdString();
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (!a.startsWith('-') && !o.openFile) {
            o.openFile = a.toStdString();  // a file given the usual way
        } else {
            o.error = "unknown option " + a.toStdString();
        }
    }
    return o;
}

void registerEditors() {
    auto& r = ui::ViewRegistry::instance();
    auto radio = ui::ViewRegistry::Entry::view(
        Cmd::RadioInformation, [] { return std::make_unique<CViewRadio>(RadioImage::instance()); });
    radio.refreshAfterWrite = true;  // it shows the programming date a write stamps
    r.add(std::move(radio));
    // Static, so the address handed to the registration stays valid after this function returns.
    static ui::QtPrompt channelPrompt;  // the channel editor's range message
    auto& image = RadioImage::instance();
    pages::registerChannelViews(r, image.book(), &channelPrompt);
    pages::registerSignallingViews(r, image.dtmfSystems(), image.emergency(), image.book());
    static ui::QtPrompt keysPrompt;  // the key editor's VOX message
    pages::registerSettingsViews(r,
                                 {image.buttonKeys(), image.vox(), image.volume(),
                                  image.microphone(), image.misc(), image.modes()},
                                 &keysPrompt);
    pages::registerServiceViews(r, image.testFreqs(), image.image());
}

namespace {

// F1 anywhere: the help topic numbered by the id of the control that has the focus (its
// object name is "c<id>", or its property "helpTopic" as on the editor tree), else the
// default topic.
void installContextHelp(QWidget* window) {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    // ApplicationShortcut makes F1 work in dialogs and the help window as well as in the frame it
    // is parented to.
    f1->setContext(Qt::ApplicationShortcut);
    QObject::connect(f1, &QShortcut::activated, window, [] {
        // The control first, then what it sits in: an editor window opens its page at the
        // control, a dialog (property "helpTopic") its own page at the control.
        int control = 0;
        // Walks outward from the focused widget. The innermost "c<id>" name gives the control, and
        // the first editor window or widget with a "helpTopic" property decides the page. For
        // example, focus in the field "c1050" of an editor leads to editor->showHelp(1050).
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
            if (auto* editor = qobject_cast<CChildFrame*>(w)) {
                editor->showHelp(control);
                return;
            }
            if (auto topic = w->property("helpTopic"); topic.isValid()) {
                auto anchor = control ? concat({"c", std::to_string(control)}) : std::string();
                if (!ui::HelpWindow::instance().showTopic(topic.toInt(), anchor))
                    ui::HelpWindow::instance().showTopic(0);
                return;
            }
            bool number = false;
            // For "c1050", mid(1) is "1050" and id is 1050. A name like "x12" parses too, so the
            // startsWith check is what rejects it.
            int id = w->objectName().mid(1).toInt(&number);
            if (!control && number && w->objectName().startsWith('c'))
                control = id;
        }
        // With no editor or dialog above the focus, the control id itself is used as the topic,
        // and 0 is the topic when there is no control.
        if (!ui::HelpWindow::instance().showTopic(control))
            ui::HelpWindow::instance().showTopic(0);
    });
}

// Lets queued layout and paint events run, so a widget that was just shown or changed is drawn
// before it is grabbed.
void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

}  // namespace

int grabScreens(CMainFrame& frame, const std::filesystem::path& dir) {
    std::error_code ec;
    // Errors are ignored here. If the directory cannot be made, every save fails and the count
    // stays at 0.
    std::filesystem::create_directories(dir, ec);
    int written = 0;
    auto shoot = [&](const std::string& name) {
        settle();
        auto file = dir / (name + ".png");
        // A picture counts and its path is printed to standard output only when the save succeeds.
        if (frame.grab().save(qs(file.string()), "PNG")) {
            ++written;
            std::printf("%s\n", file.string().c_str());
        }
    };
    shoot("main");
    frame.setRadioQuiet(true);
    // Each view in the table that is registered and that openEditor accepts gives one picture,
    // named by its command id, such as "editor-<id>".
    for (const auto& row : viewTable()) {
        if (!ui::ViewRegistry::instance().find(row.commandId))
            continue;
        // The memory watch exists only at the full service level.
        if (row.commandId == Cmd::MemoryWatch && settings().serviceLevel() != ServiceLevel::Full)
            continue;
        auto* node = frame.findNode(row.commandId);
        if (!frame.openEditor(row.commandId))
            continue;
        // Selects the tree node so that the picture shows the editor's entry as current.
        if (node)
            frame.tree()->setCurrentItem(node);
        shoot("editor-" + std::to_string(row.commandId));
    }
    // Editors are closed before the dialogs, so the dialog pictures show no editor windows behind
    // them.
    frame.closeAllEditors();
    frame.setRadioQuiet(false);

    // The dialogs, each on its own.
    auto shootWidget = [&](QWidget& w, const std::string& name) {
        w.show();
        settle();
        auto file = dir / (name + ".png");
        if (w.grab().save(qs(file.string()), "PNG")) {
            ++written;
            std::printf("%s\n", file.string().c_str());
        }
        w.hide();
    };
    {
        ModelInfoPage page;
        CFormDialog d(page, page.helpTopic(), &frame);
        shootWidget(d, "dialog-model");
    }
    {
        LanguagePage page;
        CFormDialog d(page, page.helpTopic(), &frame);
        shootWidget(d, "dialog-language");
    }
    {
        auto page = makePortPage(identity().comPort);
        CFormDialog d(*page, page->helpTopic(), &frame);
        shootWidget(d, "dialog-port");
    }
    {
        std::unique_ptr<QDialog> d(makeAboutDialog(&frame));
        shootWidget(*d, "dialog-about");
    }
    {
        CDlgFile d(CDlgFile::Mode::Open, &frame);
        auto sample =
            defaultSetPath(settings().programDir(), identity().radioType, identity().rangeText);
        d.setDirectory(qs(settings().programDir().string()));
        d.selectFile(qs(sample.string()));
        d.show();
        d.showFile(qs(sample.string()));
        shootWidget(d, "dialog-open");
    }
    {
        CProgressDialog d(CProgressDialog::Mode::Read, frame.linkHost(), RadioImage::instance(), {},
                          &frame);
        shootWidget(d, "dialog-read");
    }
    {
        // Alignment, with a radio that answers every point with the middle of the scale.
        pages::TuningLink link;
        link.read = [](std::uint16_t, std::uint16_t& value) {
            value = 0x80;
            return 1;
        };
        link.write = [](std::uint16_t, std::uint16_t) { return true; };
        link.end = [](bool) { return true; };
        link.transmit = [](char, bool) { return true; };
        link.inform = [](int) {};
        pages::PointTexts points;
        const auto texts = RadioImage::instance().testFreqs().toTexts();
        // Slots 0 to 4 take the five receive-point texts and slots 5 to 9 take the five
        // transmit-point texts.
        for (std::size_t k = 0; k < 5; ++k) {
            points[k] = texts[TestFreqData::kPointRxText + k];
            points[5 + k] = texts[TestFreqData::kPointTxText + k];
        }
        pages::TuningPage list(RadioImage::instance().tune(), points, false,
                               settings().serviceLevel(), link, {});
        CFormDialog d(list, Cmd::Adjustment, &frame);
        shootWidget(d, "dialog-tuning");
        pages::TuningBytes tuning{};
        pages::TuneSubItemPage sub(language().listLabel(TuningText::kItemList, 0x8050), 0x8050,
                                   tuningPoints(0x8050, 0x7C1F), 0x80, tuning, points, link);
        CFormDialog s(sub, Cmd::Adjustment, &frame);
        shootWidget(s, "dialog-tune-sub-item");
    }
    // Runs only when the service level is anything other than Normal.
    if (settings().serviceLevel() != ServiceLevel::Normal) {
        // The factory-level dialogs on the document's data, without talking to a radio.
        pages::TuningBytes tuning{};
        const auto tune = RadioImage::instance().tune().bytes();
        // Copies the document's tuning bytes into the zeroed buffer. Any part of the buffer past
        // the copied bytes stays 0.
        std::copy(tune.begin(), tune.end(), tuning.begin());
        pages::BaseBandPage baseBand(tuning, {});
        CFormDialog b(baseBand, baseBand.helpTopic(), &frame);
        shootWidget(b, "dialog-base-band");
        pages::FactoryPage factory(RadioImage::instance().radioInfo().bytes(), identity().radioType,
                                   {});
        CFormDialog f(factory, factory.helpTopic(), &frame);
        shootWidget(f, "dialog-factory");
    }
    {
        pages::PasswordPage page;
        CFormDialog d(page, page.helpTopic(), &frame);
        shootWidget(d, "dialog-password");
    }
    {
        pages::ChangePasswordPage page;
        CFormDialog d(page, page.helpTopic(), &frame);
        shootWidget(d, "dialog-change-password");
    }
    {
        auto& help = ui::HelpWindow::instance();
        help.showTopic(0);
        shootWidget(help, "help");
    }
    // Counts saved pictures only. The caller turns 0 into exit status 1.
    return written;
}

namespace {

// Without its program directory or language file the program has no texts to show, so the
// reason is given in plain English, on standard error and (with a screen) in a box.
int startFailure(const std::string& problem) {
    std::fprintf(stderr, "mqcps: %s\n", problem.c_str());
    // The "offscreen" platform has no screen to show a box on, so the message goes to standard
    // error only.
    if (QGuiApplication::platformName() != "offscreen")
        QMessageBox::critical(nullptr, "mqcps", qs(problem));
    return 3;
}

}  // namespace

// Exit statuses are 3 when the start fails, 2 for --print-pdf without a file, printPdf's own
// result, 0 or 1 in screenshot mode, and otherwise what the event loop returns.
int runApplication(QApplication& app, const StartOptions& options) {
    // Settings, recent files (with the document), language, context help, main frame.
    auto& s = settings();
    const ProgramDirChoice home = chooseProgramDir(options.home);
    if (auto problem = programDirProblem(home); !problem.empty())
        return startFailure(problem);
    s.open(home.dir, settingsFileFor(home));
    catalogue().attach(s.modelCataloguePath(), nullptr);
    // The language file is checked before the catalogue's ranges are loaded. A failed selection
    // stops the start with a message built from that file's path.
    if (!s.selectLanguage(s.languageIndexSetting()))
        return startFailure(languageFileProblem(home, s.language().path()));
    catalogue().loadRanges();
    // PDF output returns before any editor is registered and before a main frame is built.
    if (options.printPdf) {
        if (!options.openFile) {
            std::fprintf(stderr, "mqcps: --print-pdf needs a codeplug file\n");
            return 2;
        }
        return printPdf(*options.printPdf, options.printItems, *options.openFile);
    }
    // Both registries are filled before the frame is built and started.
    registerEditors();
    registerPrintCommands();

    CMainFrame frame;
    watchFirstPaint(&frame);
    installContextHelp(&frame);
    frame.start();

    // The file is opened before screenshot mode, so the pictures show its data.
    if (options.openFile)
        frame.document().open(*options.openFile);

    int status = 0;
    if (options.grabDir) {
        // The fixed window size makes pictures from different runs comparable. Settings are saved
        // in this mode as well.
        frame.resize(1280, 800);
        frame.show();
        int n = grabScreens(frame, *options.grabDir);
        status = n > 0 ? 0 : 1;
        frame.closeAllEditors();
        s.save();
        return status;
    }

    std::unique_ptr<QSplashScreen> splash;
    // Language index 0 uses splash_E.jpg and any other index uses splash_S.jpg.
    auto picture = s.programDir() / (s.languageIndex() != 0 ? "splash_S.jpg" : "splash_E.jpg");
    QPixmap pixmap(qs(picture.string()));
    // A picture that is missing or unreadable loads as a null pixmap, and the frame is then shown
    // at once without a splash.
    if (options.splash && !pixmap.isNull()) {
        splash = std::make_unique<QSplashScreen>(pixmap, Qt::WindowStaysOnTopHint);
        splash->show();
        // The splash shows alone for 1.5 s. Then the frame is maximized and the splash is raised
        // above it, and it closes 2.5 s later, 4 s after the start. The lambdas capture locals by
        // reference, which holds because app.exec() runs inside this function.
        QTimer::singleShot(1500, &frame, [&] {
            frame.showMaximized();
            splash->raise();
            QTimer::singleShot(2500, &frame, [&] { splash->close(); });
        });
    } else {
        frame.showMaximized();
    }
    status = app.exec();
    // Settings are written only after the event loop has ended.
    s.save();
    return status;
}

}  // namespace mq::app

// SPDX-License-Identifier: GPL-3.0-or-later
// The walk over both programs' windows, menus, boxes, views and written files.
#include "program_walk.h"

#include "AboutUn.h"
#include "GrowthUn.h"
#include "InteractUn.h"
#include "SpUn.h"
#include "application.h"
#include "caption_band.h"
#include "chart_tools.h"
#include "discrete_view.h"
#include "experiment_overlay.h"
#include "growth_views.h"
#include "lesson_commands.h"
#include "lesson_save_dialog.h"
#include "mask_edit.h"
#include "parameter_cell.h"
#include "phase_plane.h"
#include "pop_version.h"
#include "task_commands.h"
#include "task_window.h"
#include "tchart.h"
#include "tchart_series.h"
#include "value_table_window.h"
#include "worksheet_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <qcustomplot.h>

#include <deque>
#include <functional>
#include <stdexcept>

namespace pop::testing {

namespace {

// Qt's own tab scrolling buttons: Qt's translation names them.
bool QtOwnPart(const QObject* object) {
    return object->objectName() == QLatin1String("ScrollLeftButton") ||
           object->objectName() == QLatin1String("ScrollRightButton");
}

// What a plot draws itself: axis titles, the texts on it (marks, legends)
// and the boxes of its caption band; for a chart also its series, summary and usage hint.
void PlotTexts(QWidget* widget, const QString& where, std::vector<ShownText>& texts) {
    auto add = [&](const QString& what, const QString& text) {
        if (!text.isEmpty())
            texts.push_back({where, what, text});
    };
    if (auto* chart = qobject_cast<TChart*>(widget)) {
        for (int i = 0; i < chart->seriesCount(); ++i)
            add(QStringLiteral("series ") + chart->series(i)->name(), chart->series(i)->title());
        add(QStringLiteral("summary"), chart->accessibleSummary());
        add(QStringLiteral("usage hint"), TChart::usageHint());
    }
    auto* plot = qobject_cast<QCustomPlot*>(widget);
    if (plot == nullptr)
        return;
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis, plot->xAxis2, plot->yAxis2})
        add(QStringLiteral("axis title"), axis->label());
    for (int i = 0; i < plot->itemCount(); ++i)
        if (auto* item = qobject_cast<QCPItemText*>(plot->item(i)))
            add(QStringLiteral("item text"), item->text());
    if (CaptionBand::shownOn(plot))
        for (const CaptionBox& box : CaptionBand::of(plot)->boxes())
            for (const CaptionRow& row : box.rows)
                add(QStringLiteral("caption band"), row.text);
}

std::vector<ShownText> Gathered(QWidget* root, const QString& state) {
    std::vector<ShownText> texts = GatherShownTexts(root, QtOwnPart, PlotTexts);
    for (ShownText& text : texts)
        text.where = QLatin1Char('[') + state + QStringLiteral("] ") + text.where;
    return texts;
}

void Append(std::vector<ShownText>& to, std::vector<ShownText> texts) {
    to.insert(to.end(), std::make_move_iterator(texts.begin()),
              std::make_move_iterator(texts.end()));
}

// A menu's entries, its submenus' too (filled as they fill themselves when shown).
void MenuTexts(QMenu* menu, const QString& where, std::vector<ShownText>& texts) {
    if (!menu->title().isEmpty())
        texts.push_back({where, QStringLiteral("title"), menu->title()});
    if (!menu->accessibleName().isEmpty())
        texts.push_back({where, QStringLiteral("accessibleName"), menu->accessibleName()});
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        texts.push_back({where, QStringLiteral("entry"), action->text()});
        if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
            texts.push_back({where, QStringLiteral("entry toolTip"), action->toolTip()});
        if (QMenu* submenu = action->menu()) {
            emit submenu->aboutToShow();
            MenuTexts(submenu, where + QLatin1Char('/') + action->text(), texts);
        }
    }
}

// The offscreen platform tells of a closed menu's activation late, after the window's own: the
// window is asked again until it is the active one, so that its keys reach it.
void Activate(QWidget* window) {
    const bool active = QTest::qWaitFor([window] {
        if (QApplication::activeWindow() == window)
            return true;
        window->activateWindow();
        return false;
    });
    if (!active)
        QTest::qFail(qPrintable(window->objectName() + QStringLiteral(" is not active")), __FILE__,
                     __LINE__);
}

// The context menu `open` pops up, whether it runs its own loop or returns at once.
std::vector<ShownText> PopupTexts(const QString& where, const std::function<void()>& open) {
    std::vector<ShownText> texts;
    QPointer<QWidget> window = QApplication::activeWindow();
    bool caught = false;
    auto catchMenu = [&] {
        if (caught)
            return;
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            caught = true;
            MenuTexts(menu, where, texts);
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    };
    QTimer::singleShot(0, QApplication::instance(), catchMenu);
    open();
    catchMenu();
    if (!caught)
        QTest::qFail(qPrintable(where + QStringLiteral(": no menu came")), __FILE__, __LINE__);
    QCoreApplication::processEvents();
    if (window != nullptr)
        Activate(window);
    return texts;
}

// The texts of the modal dialog `open` runs (its own loop), closed again by Esc; a dialog that
// does not come fails the test.
std::vector<ShownText> ModalTexts(const QString& state, const std::function<void()>& open) {
    // Looked for until it comes, for as long as `open` runs.
    struct Catch {
        bool running = true;
        bool caught = false;
        std::vector<ShownText> texts;
    };
    auto found = std::make_shared<Catch>();
    auto look = std::make_shared<std::function<void()>>();
    *look = [found, look, state] {
        if (!found->running || found->caught)
            return;
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) {
            QTimer::singleShot(10, QApplication::instance(), *look);
            return;
        }
        found->caught = true;
        found->texts = GatherShownTexts(dialog, QtOwnPart, PlotTexts);
        for (ShownText& text : found->texts)
            text.where = QLatin1Char('[') + state + QStringLiteral("] ") + text.where;
        QTest::keyClick(dialog, Qt::Key_Escape);
    };
    QTimer::singleShot(0, QApplication::instance(), *look);
    open();
    found->running = false;
    *look = nullptr; // the cycle between the function and itself ends
    if (!found->caught)
        QTest::qFail(qPrintable(state + QStringLiteral(": no dialog came")), __FILE__, __LINE__);
    return std::move(found->texts);
}

// What poppler reads in a PDF, one text per line (empty when pdftotext is missing).
QStringList PdfLines(const QString& pdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return {};
    QProcess read;
    read.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!read.waitForFinished(60000) || read.exitCode() != 0) {
        QTest::qFail(qPrintable(QStringLiteral("pdftotext failed on ") + pdf), __FILE__, __LINE__);
        return {};
    }
    QStringList lines;
    for (const QString& line : QString::fromUtf8(read.readAllStandardOutput()).split('\n'))
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    if (lines.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("no text in ") + pdf), __FILE__, __LINE__);
    return lines;
}

QString FirstLines(const QString& text, int count) {
    return text.split(QRegularExpression(QStringLiteral("\r?\n"))).mid(0, count).join(u'\n');
}

class Walker {
public:
    explicit Walker(const QString& program)
        : interact_(program == QLatin1String("popinteract")),
          values_(interact_ ? interaction::InteractionProgramValues()
                            : growth::GrowthProgramValues()) {}

    ~Walker() {
        TApplication::instance()->SetBoxHook({});
        delete help_.data();
        delete form_.data();
        delete splash_.data();
    }
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;

    std::vector<ShownText> walk() {
        start();
        if (form_.isNull())
            return std::move(texts_);
        startTexts();
        if (interact_)
            walkInteract();
        else
            walkGrowth();
        // The version is the build's, not a text: the snapshot holds its place; so the
        // temporary folder.
        for (ShownText& text : texts_) {
            text.text.replace(QString::fromUtf8(version::kShortVersion),
                              QStringLiteral("{version}"));
            text.text.replace(QDir::toNativeSeparators(dir_.path()), QStringLiteral("{dir}"));
        }
        return std::move(texts_);
    }

    std::vector<ShownText> documents() {
        start();
        std::vector<ShownText> texts;
        if (help_.isNull())
            return texts;
        // The views a document fills (a plain-text twin stays empty where the rich one shows).
        auto add = [&texts](QWidget* view, const QTextDocument* document) {
            if (!document->isEmpty())
                texts.push_back(
                    {view->objectName(), QStringLiteral("document"), document->toPlainText()});
        };
        for (QTextEdit* view : help_->findChildren<QTextEdit*>())
            add(view, view->document());
        for (QPlainTextEdit* view : help_->findChildren<QPlainTextEdit*>())
            add(view, view->document());
        return texts;
    }

private:
    // As RunProgram starts it, up to the help window with its documents.
    void start() {
        TApplication* app = TApplication::instance();
        app->SetBoxHook(
            [this](QWidget*, const QString& caption, const QString& text) { box(caption, text); });
        const StartedProgram started = StartProgram(*app, values_);
        splash_ = started.splash;
        form_ = started.mainForm;
        splash_->Timer1()->stop();
        const bool helpCame = QTest::qWaitFor([this] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* about = qobject_cast<TFormAbout*>(window))
                    help_ = about;
            const auto* view =
                help_ ? help_->findChild<QTextEdit*>(QStringLiteral("RichEdit1")) : nullptr;
            return view != nullptr && !view->document()->isEmpty();
        });
        if (!helpCame) {
            QTest::qFail("the help window never came", __FILE__, __LINE__);
            delete form_.data();
        }
    }

    void box(const QString& caption, const QString& text) {
        texts_.push_back({QStringLiteral("box"), QStringLiteral("caption"), caption});
        texts_.push_back({QStringLiteral("box"), QStringLiteral("text"), text});
    }

    // The splash, the boxes of a start, the main window built, the cells' menu, the help.
    void startTexts() {
        texts_.push_back({QStringLiteral("application"), QStringLiteral("title"),
                          TApplication::instance()->Title()});
        // The splash's tick, as the loop delivers it after its five seconds: the window is free.
        QMetaObject::invokeMethod(splash_->Timer1(), "timeout");
        form_->activateWindow();
        if (!QTest::qWaitForWindowActive(form_))
            QTest::qFail("the main window is not active", __FILE__, __LINE__);
        // The error box's caption is the program's title; its text is the exception's own.
        TApplication::instance()->ShowException(std::runtime_error("Floating point overflow"));
        if (!interact_) {
            // popgrowth's failure boxes: a curve that overflows, a logistic without a capacity.
            auto* form = growthForm();
            click(form->T1);
            form->R1->setValue(9999);
            form->Tmax->setValue(9999);
            click(form->Button1);
            click(form->T3);
            form->K1->setValue(0);
            click(form->Button1);
            form->R1->setValue(100);
            form->K1->setValue(1);
            form->Tmax->setValue(5);
            click(form->T1);
        }
        for (ChartTools* tools : form_->findChildren<ChartTools*>())
            hook(tools);
        for (ExperimentOverlay* overlay : form_->findChildren<ExperimentOverlay*>())
            overlay->setProgressDelay(0); // the progress dialog shows, whatever the machine
        click(form_->findChild<QPushButton*>(QStringLiteral("Button1")));
        Append(texts_, Gathered(splash_, QStringLiteral("start")));
        Append(texts_, Gathered(help_, QStringLiteral("start")));
        auto* cell = form_->findChild<ParameterCell*>(QStringLiteral("N01"));
        Append(texts_, PopupTexts(QStringLiteral("cell menu"), [cell] {
                   MaskEdit* edit = cell->edit();
                   QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                           edit->mapToGlobal(QPoint(2, 2)));
                   QApplication::sendEvent(edit, &event);
               }));
    }

    // The dialogs and boxes of the chart tools answered here: a file name from the queue (with
    // its filter), a printer writing a PDF, a question refused, a failure written down.
    template <class Output> void hook(Output* tools) {
        tools->setFileDialog([this](QWidget*, const QString& caption, const QString& filters,
                                    QString* selected) {
            texts_.push_back({QStringLiteral("file dialog"), QStringLiteral("caption"), caption});
            texts_.push_back({QStringLiteral("file dialog"), QStringLiteral("filters"), filters});
            if (names_.empty())
                return QString();
            const auto [name, filter] = names_.front();
            names_.pop_front();
            *selected = filters.split(QStringLiteral(";;")).value(filter);
            return name;
        });
        tools->setQuestionBox([this](QWidget*, const QString& caption, const QString& text) {
            box(caption, text);
            return false;
        });
        tools->setMessageBox(
            [this](QWidget*, const QString& caption, const QString& text) { box(caption, text); });
        tools->setPrintDialog([this](QPrinter* printer, QWidget*) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(dir_.filePath(QStringLiteral("page.pdf")));
            return true;
        });
    }

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // A key as the user presses it in the window of `widget`, that window active (as it is again
    // once a menu has closed; the offscreen platform leaves the menu active).
    static void key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        if (QApplication::activePopupWidget() == nullptr)
            Activate(widget->window());
        widget->setFocus();
        QTest::keyClick(widget, key, modifiers);
    }

    interaction::TForm1* interactForm() const {
        return static_cast<interaction::TForm1*>(form_.data());
    }
    growth::TForm1* growthForm() const { return static_cast<growth::TForm1*>(form_.data()); }
    TChart* chart() const { return form_->findChild<TChart*>(QStringLiteral("Chart1")); }

    // The chart's context menu, opened by the Menu key.
    void chartMenu(QWidget* view, const QString& state) {
        Append(texts_, PopupTexts(QLatin1Char('[') + state + QStringLiteral("] chart menu"),
                                  [view] { key(view, Qt::Key_Menu); }));
    }

    // The read-out at the second sample and gone again.
    void readout(TChart* shown, const QString& state) {
        key(shown, Qt::Key_Right, Qt::ShiftModifier);
        key(shown, Qt::Key_Right, Qt::ShiftModifier);
        Append(texts_, Gathered(shown, state + QStringLiteral(", read-out")));
        const ChartTools* tools = shown->findChild<ChartTools*>();
        for (const QString& line : tools->readoutLines())
            texts_.push_back({QLatin1Char('[') + state + QStringLiteral("] read-out"),
                              QStringLiteral("line"), line});
        key(shown, Qt::Key_Escape);
    }

    // Every data set listed for the model shown: its caption, then fitted (with the progress
    // dialog's texts); the list's texts first; the data removed at the end.
    void dataSets(TChart* shown, const QString& state) {
        QMenu* menu = nullptr;
        auto list = PopupTexts(QLatin1Char('[') + state + QStringLiteral("] data list"), [&] {
            key(shown, Qt::Key_D, Qt::ControlModifier);
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        });
        Append(texts_, std::move(list));
        int sets = 0;
        if (menu != nullptr)
            for (QAction* action : menu->actions())
                sets += action->objectName().startsWith(QLatin1String("ExperimentSet_")) &&
                        action->isEnabled();
        for (int set = 0; set < sets; ++set) {
            key(shown, Qt::Key_D, Qt::ControlModifier);
            auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (open == nullptr) {
                QTest::qFail("the data list did not open", __FILE__, __LINE__);
                return;
            }
            for (int i = 0; i < set; ++i)
                QTest::keyClick(open, Qt::Key_Down);
            QTest::keyClick(open, Qt::Key_Return);
            const QString name = QStringLiteral("%1, data %2").arg(state).arg(set + 1);
            Append(texts_, Gathered(shown, name));
            // The walk's first fit is stopped by Esc in its progress dialog, then run to its end,
            // then run again.
            const bool first = !cancelled_;
            if (first) {
                fit(shown, name, true);
                cancelled_ = true;
            }
            fit(shown, name, false);
            if (first) {
                // Once more from the fitted cells: nothing better is found.
                fit(shown, name + QStringLiteral(", again"), false);
            }
        }
        if (sets > 0) {
            // «Убрать данные», the list's last entry.
            key(shown, Qt::Key_D, Qt::ControlModifier);
            if (auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (int i = 0; i < sets; ++i)
                    QTest::keyClick(open, Qt::Key_Down);
                QTest::keyClick(open, Qt::Key_Return);
            }
        }
    }

    // The fit of the data shown (Ctrl+Shift+D), its progress dialog's texts, and its caption.
    void fit(TChart* shown, const QString& name, bool cancel) {
        QTimer::singleShot(0, QApplication::instance(), [this, name, cancel] {
            auto* dialog = form_->findChild<QProgressDialog*>(QStringLiteral("FitProgressDialog"));
            if (dialog == nullptr)
                return;
            Append(texts_, Gathered(dialog, name + QStringLiteral(", fitting")));
            if (cancel)
                QTest::keyClick(dialog, Qt::Key_Escape);
        });
        key(shown, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        Append(texts_, Gathered(shown, name + (cancel ? QStringLiteral(", fit stopped")
                                                      : QStringLiteral(", fitted"))));
    }

    // Runs kept for comparison, with the legend and the contrast view on.
    void keptRuns(TChart* shown, ParameterCell* cell, QAbstractButton* build,
                  const QString& state) {
        key(shown, Qt::Key_M, Qt::ControlModifier);
        const std::int32_t start = cell->tag();
        cell->setValue(start + 20);
        click(build);
        cell->setValue(start + 40);
        click(build);
        key(shown, Qt::Key_G, Qt::ControlModifier);
        key(shown, Qt::Key_H, Qt::ControlModifier);
        Append(texts_, Gathered(shown, state + QStringLiteral(", kept runs and legend")));
        for (const QString& line : shown->findChild<ChartTools*>()->compareCaption())
            texts_.push_back({QLatin1Char('[') + state + QStringLiteral("] comparison"),
                              QStringLiteral("line"), line});
        key(shown, Qt::Key_H, Qt::ControlModifier);
        key(shown, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        key(shown, Qt::Key_M, Qt::ControlModifier);
        cell->setValue(start);
        click(build);
    }

    // What the view copies and writes: the data copied and saved as CSV, the picture saved as
    // PDF, the page printed; then the saves that fail or are refused.
    void files(QWidget* view, const QString& state) {
        const QString where = QLatin1Char('[') + state + QStringLiteral("] ");
        QGuiApplication::clipboard()->clear();
        key(view, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        texts_.push_back({where + QStringLiteral("copied data"), QStringLiteral("head"),
                          FirstLines(QGuiApplication::clipboard()->text(), 3)});
        const QString csv = dir_.filePath(QStringLiteral("data.csv"));
        QFile::remove(csv);
        names_.push_back({csv, 0});
        key(view, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QFile saved(csv);
        if (!saved.open(QIODevice::ReadOnly))
            QTest::qFail("the data were not saved", __FILE__, __LINE__);
        texts_.push_back({where + QStringLiteral("saved data"), QStringLiteral("head"),
                          FirstLines(QString::fromUtf8(saved.readAll()), 3)});
        const QString picture = dir_.filePath(QStringLiteral("picture.pdf"));
        QFile::remove(picture);
        names_.push_back({picture, 1});
        key(view, Qt::Key_S, Qt::ControlModifier);
        pdf(picture, where + QStringLiteral("saved picture"));
        QFile::remove(dir_.filePath(QStringLiteral("page.pdf")));
        key(view, Qt::Key_P, Qt::ControlModifier);
        pdf(dir_.filePath(QStringLiteral("page.pdf")), where + QStringLiteral("printed page"));
        // A file there already (refused), a folder, a folder that is not there.
        QDir(dir_.path()).mkpath(QStringLiteral("folder.csv"));
        names_.push_back({csv, 0});
        names_.push_back({dir_.filePath(QStringLiteral("folder.csv")), 0});
        key(view, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        names_.push_back({dir_.filePath(QStringLiteral("missing/data.csv")), 0});
        key(view, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        names_.clear();
    }

    // A written PDF's text as its reader sees it, the title block's date included (these texts
    // are looked at for their language, not kept in the snapshots).
    void pdf(const QString& file, const QString& where) {
        for (const QString& line : PdfLines(file))
            texts_.push_back({where, QLatin1String(kPdfText), line});
    }

    // The task on the chart for the build shown, at a fixed variant: its window, an answer
    // checked; then the worksheet's dialog, its sheet saved and printed.
    void tasks(TChart* shown, const QString& state) {
        auto* commands = form_->findChild<TaskCommands*>();
        if (commands == nullptr) {
            QTest::qFail("no task commands", __FILE__, __LINE__);
            return;
        }
        commands->setVariant(7); // the variant starts at random
        key(shown, Qt::Key_E, Qt::ControlModifier);
        TaskWindow* window = commands->taskWindow();
        if (window == nullptr || !QTest::qWaitForWindowExposed(window)) {
            QTest::qFail("no task window", __FILE__, __LINE__);
            return;
        }
        Append(texts_, Gathered(window, state + QStringLiteral(", task")));
        window->answerEdit()->setFocus();
        QTest::keyClicks(window->answerEdit(), QStringLiteral("1 3"));
        click(window->checkButton());
        Append(texts_, Gathered(window, state + QStringLiteral(", task checked")));
        click(window->findChild<QPushButton*>(QStringLiteral("closeButton")));

        key(shown, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        WorksheetDialog* sheet = commands->worksheetDialog();
        if (sheet == nullptr || !QTest::qWaitForWindowExposed(sheet)) {
            QTest::qFail("no worksheet dialog", __FILE__, __LINE__);
            return;
        }
        hook(&commands->output());
        Append(texts_, Gathered(sheet, state + QStringLiteral(", worksheet")));
        const QString where = QLatin1Char('[') + state + QStringLiteral("] ");
        const QString file = dir_.filePath(QStringLiteral("sheet.pdf"));
        QFile::remove(file);
        names_.push_back({file, 0});
        click(sheet->saveButton());
        pdf(file, where + QStringLiteral("saved worksheet"));
        if (commands->worksheetDialog() != nullptr && commands->worksheetDialog()->isVisible()) {
            QFile::remove(dir_.filePath(QStringLiteral("page.pdf")));
            click(sheet->printButton());
            pdf(dir_.filePath(QStringLiteral("page.pdf")),
                where + QStringLiteral("printed worksheet"));
        }
        if (commands->worksheetDialog() != nullptr && commands->worksheetDialog()->isVisible())
            click(sheet->findChild<QPushButton*>(QStringLiteral("cancelWorksheetButton")));
        names_.clear();
    }

    // A chart menu's entry chosen from the keyboard: the menu opened, the entry made active, Enter.
    void chooseFromChartMenu(TChart* shown, const char* action) {
        key(shown, Qt::Key_Menu);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* entry = shown->findChild<QAction*>(QLatin1String(action));
        if (menu == nullptr || entry == nullptr) {
            QTest::qFail(action, __FILE__, __LINE__);
            return;
        }
        menu->setActiveAction(entry);
        QTest::keyClick(menu, Qt::Key_Return);
    }

    // A lesson saved and opened again (its save dialog's texts, then its title and note in the
    // band, its fixed controls), the pupils' own data table, a file that is no lesson refused.
    void lessons(TChart* shown, const QString& state) {
        auto* commands = form_->findChild<LessonCommands*>();
        if (commands == nullptr) {
            QTest::qFail("no lesson commands", __FILE__, __LINE__);
            return;
        }
        const QString file = dir_.filePath(QStringLiteral("walk.poplesson"));
        commands->setSaveDialog([file](QWidget*, const QString&, const QString&) { return file; });
        commands->setQuestionBox([this](QWidget*, const QString& caption, const QString& text) {
            box(caption, text);
            return true;
        });
        Append(texts_, ModalTexts(state + QStringLiteral(", lesson save dialog"),
                                  [&] { key(shown, Qt::Key_U, Qt::ControlModifier); }));
        // The teacher's own words are the lesson's, not the program's: written in English here.
        commands->setDetailsDialog(
            [](QWidget*, const LessonDetails& details, const std::vector<FixableControl>&) {
                LessonDetails chosen = details;
                chosen.title = QStringLiteral("A lesson of the walk");
                chosen.note = QStringLiteral("Its note");
                chosen.fixed = {"model", "N01"};
                return std::optional<LessonDetails>(chosen);
            });
        key(shown, Qt::Key_U, Qt::ControlModifier);
        commands->setOpenDialog([file](QWidget*, const QString&, const QString&) { return file; });
        key(shown, Qt::Key_O, Qt::ControlModifier);
        Append(texts_, Gathered(form_, state + QStringLiteral(", lesson open")));
        Append(texts_, PopupTexts(QLatin1Char('[') + state + QStringLiteral(", lesson] chart menu"),
                                  [&] { key(shown, Qt::Key_Menu); }));
        Append(texts_, ModalTexts(state + QStringLiteral(", own data"),
                                  [&] { chooseFromChartMenu(shown, "ownDataAction"); }));
        const QString bad = dir_.filePath(QStringLiteral("bad.poplesson"));
        QFile written(bad);
        if (written.open(QIODevice::WriteOnly))
            written.write("not a lesson\n");
        written.close();
        commands->setOpenDialog([bad](QWidget*, const QString&, const QString&) { return bad; });
        key(shown, Qt::Key_O, Qt::ControlModifier);
    }

    // The data set at `index` of the list shown over the chart.
    void showData(TChart* shown, int index) {
        key(shown, Qt::Key_D, Qt::ControlModifier);
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (open == nullptr) {
            QTest::qFail("the data list did not open", __FILE__, __LINE__);
            return;
        }
        for (int i = 0; i < index; ++i)
            QTest::keyClick(open, Qt::Key_Down);
        QTest::keyClick(open, Qt::Key_Return);
    }

    void walkInteract() {
        interaction::TForm1* form = interactForm();
        const std::pair<QRadioButton*, QString> models[] = {
            {form->T1, QStringLiteral("competition")},
            {form->T2, QStringLiteral("predation")},
            {form->T3, QStringLiteral("symbiosis")}};
        for (const auto& [button, state] : models) {
            click(button);
            click(form->Button1);
            Append(texts_, Gathered(form, state));
            chartMenu(form->Chart1, state);
            readout(form->Chart1, state);
            dataSets(form->Chart1, state);
        }
        keptRuns(form->Chart1, form->N01, form->Button1, QStringLiteral("symbiosis"));
        files(form->Chart1, QStringLiteral("symbiosis, time chart"));
        tasks(form->Chart1, QStringLiteral("symbiosis"));
        // The task names the species as the data shown over the chart names them.
        click(form->T2);
        click(form->Button1);
        showData(form->Chart1, 1);
        tasks(form->Chart1, QStringLiteral("predation, pelts"));
        showData(form->Chart1, 1); // chosen again: removed
        click(form->T3);
        click(form->Button1);

        // The phase plane of each model: its equilibria, a trajectory from a click, the read-out
        // of the keys, its menu, its copied and written data.
        key(form->Chart1, Qt::Key_F, Qt::ControlModifier);
        PhasePlane* plane = form->PhasePlane1;
        for (const auto& [button, state] : models) {
            const QString name = state + QStringLiteral(", phase plane");
            click(button);
            click(form->Button1);
            QWidget* canvas = plane->canvas();
            QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->rect().center());
            key(plane, Qt::Key_Right);
            Append(texts_, Gathered(plane, name));
            texts_.push_back({QLatin1Char('[') + name + QStringLiteral("] read-out"),
                              QStringLiteral("text"), plane->readOut()});
            key(plane, Qt::Key_Escape);
            Append(texts_, PopupTexts(QLatin1Char('[') + name + QStringLiteral("] plane menu"),
                                      [plane] { key(plane, Qt::Key_Menu); }));
            key(plane, Qt::Key_G, Qt::ControlModifier);
            Append(texts_, Gathered(plane, name + QStringLiteral(" with legend")));
            key(plane, Qt::Key_G, Qt::ControlModifier);
        }
        QGuiApplication::clipboard()->clear();
        key(plane, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        for (const QString& line : QGuiApplication::clipboard()->text().split(u'\n'))
            if (line.contains(QRegularExpression(QStringLiteral("[^\\d\\s,;.−\\-eE+]"))))
                texts_.push_back(
                    {QStringLiteral("[phase plane] copied data"), QStringLiteral("line"), line});
        files(plane, QStringLiteral("symbiosis, phase plane"));
        key(plane, Qt::Key_F, Qt::ControlModifier);

        // In symbiosis the dotted lines are the densities without the other species.
        Append(texts_, Gathered(form->Chart1, QStringLiteral("symbiosis, after the plane")));
        // Last: the lesson fixes the model and a cell; predation has its pupils' own data.
        click(form->T2);
        click(form->Button1);
        lessons(form->Chart1, QStringLiteral("predation"));
    }

    void walkGrowth() {
        growth::TForm1* form = growthForm();
        const std::pair<QRadioButton*, QString> models[] = {{form->T1, QStringLiteral("unlimited")},
                                                            {form->T2, QStringLiteral("limited")},
                                                            {form->T3, QStringLiteral("logistic")}};
        for (const auto& [button, state] : models) {
            click(button);
            click(form->Button1);
            Append(texts_, Gathered(form, state));
            chartMenu(form->Chart1, state);
            readout(form->Chart1, state);
            dataSets(form->Chart1, state);
        }
        // The logistic with its marks, on a logarithmic axis held at 2·K.
        key(form->Chart1, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        key(form->Chart1, Qt::Key_L, Qt::ControlModifier);
        key(form->Chart1, Qt::Key_K, Qt::ControlModifier);
        Append(texts_, Gathered(form->Chart1, QStringLiteral("logistic, marks, log, 2K")));
        key(form->Chart1, Qt::Key_L, Qt::ControlModifier);
        key(form->Chart1, Qt::Key_K, Qt::ControlModifier);
        keptRuns(form->Chart1, form->N01, form->Button1, QStringLiteral("logistic"));
        files(form->Chart1, QStringLiteral("logistic, time chart"));
        tasks(form->Chart1, QStringLiteral("logistic"));
        valueTable(QStringLiteral("logistic, table of values"));

        // The discrete view in each scheme and harvest: its controls, marks and commands.
        key(form->Chart1, Qt::Key_R, Qt::ControlModifier);
        growth::DiscreteView* view = form->views()->discreteView();
        auto* scheme = view->findChild<QComboBox*>(QStringLiteral("DiscreteSchemeBox"));
        auto* harvest = view->findChild<QComboBox*>(QStringLiteral("DiscreteHarvestBox"));
        auto* catchCell = view->findChild<ParameterCell*>(QStringLiteral("H"));
        TChart* discrete = view->chart();
        Append(texts_, Gathered(view, QStringLiteral("discrete, unlimited")));
        chartMenu(discrete, QStringLiteral("discrete"));
        readout(discrete, QStringLiteral("discrete"));
        key(scheme, Qt::Key_Down);
        Append(texts_, Gathered(view, QStringLiteral("discrete, Verhulst")));
        key(harvest, Qt::Key_Down);
        Append(texts_, Gathered(view, QStringLiteral("discrete, Verhulst, constant harvest")));
        catchCell->setValue(500);
        Append(texts_, Gathered(view, QStringLiteral("discrete, Verhulst, too much harvest")));
        key(harvest, Qt::Key_Down);
        Append(texts_, Gathered(view, QStringLiteral("discrete, Verhulst, proportional")));
        files(discrete, QStringLiteral("discrete"));
        valueTable(QStringLiteral("discrete, table of values"));
        key(discrete, Qt::Key_R, Qt::ControlModifier);
        // Last: the lesson fixes the model and a cell.
        lessons(form->Chart1, QStringLiteral("logistic"));
    }

    // The table of values of the view shown: its window at two intervals, copied, saved,
    // printed, closed.
    void valueTable(const QString& state) {
        key(QApplication::focusWidget() ? QApplication::focusWidget() : form_.data(), Qt::Key_T,
            Qt::ControlModifier);
        auto* window = form_->findChild<growth::ValueTableWindow*>();
        if (window == nullptr) {
            QTest::qFail("no table of values", __FILE__, __LINE__);
            return;
        }
        const QString where = QLatin1Char('[') + state + QStringLiteral("] ");
        Append(texts_, Gathered(window, state));
        auto* interval = window->findChild<QComboBox*>(QStringLiteral("tableIntervalBox"));
        key(interval, Qt::Key_Down);
        Append(texts_, Gathered(window, state + QStringLiteral(", second interval")));
        QWidget* table = window->findChild<QWidget*>(QStringLiteral("valueTable"));
        QGuiApplication::clipboard()->clear();
        key(table, Qt::Key_C, Qt::ControlModifier);
        texts_.push_back({where + QStringLiteral("copied table"), QStringLiteral("head"),
                          FirstLines(QGuiApplication::clipboard()->text(), 3)});
        const QString csv = dir_.filePath(QStringLiteral("table.csv"));
        QFile::remove(csv);
        names_.push_back({csv, 0});
        key(table, Qt::Key_S, Qt::ControlModifier);
        QFile saved(csv);
        if (!saved.open(QIODevice::ReadOnly))
            QTest::qFail("the table was not saved", __FILE__, __LINE__);
        texts_.push_back({where + QStringLiteral("saved table"), QStringLiteral("head"),
                          FirstLines(QString::fromUtf8(saved.readAll()), 3)});
        QFile::remove(dir_.filePath(QStringLiteral("page.pdf")));
        key(table, Qt::Key_P, Qt::ControlModifier);
        pdf(dir_.filePath(QStringLiteral("page.pdf")), where + QStringLiteral("printed table"));
        click(window->findChild<QPushButton*>(QStringLiteral("closeTableButton")));
        QCoreApplication::processEvents();
    }

    bool interact_;
    ProgramValues values_;
    QPointer<TFormSp> splash_;
    QPointer<QWidget> form_;
    QPointer<TFormAbout> help_;
    QTemporaryDir dir_;
    std::deque<std::pair<QString, int>> names_; // the files the dialog answers, with the filter
    std::vector<ShownText> texts_;
    bool cancelled_ = false; // the walk's first fit stopped
};

} // namespace

std::vector<ShownText> WalkProgram(const QString& program) {
    Walker walker(program);
    return walker.walk();
}

std::vector<ShownText> HelpDocumentTexts(const QString& program) {
    Walker walker(program);
    return walker.documents();
}

} // namespace pop::testing

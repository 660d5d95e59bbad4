// SPDX-License-Identifier: GPL-3.0-or-later
// Both programs' texts as a user sees and hears them, started as the programs start: the splash,
// the main window after a build, the cells' edit menu, the boxes and the help window. Under a
// Russian or the C locale they are the texts kept in texts/<program>.txt, line for line.
//
// After a deliberate change of a Russian text, write the files again with
//   POP_WRITE_TEXT_SNAPSHOTS=1 interface_texts_test
// and review the difference before committing it.
#include "AboutUn.h"
#include "GrowthUn.h"
#include "InteractUn.h"
#include "SpUn.h"
#include "application.h"
#include "mask_edit.h"
#include "parameter_cell.h"
#include "pop_version.h"
#include "shown_texts.h"
#include "tchart.h"
#include "tchart_series.h"
#include "translation.h"

#include "testing/qtest_main.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <qcustomplot.h>

#include <stdexcept>
#include <vector>

namespace pop {

namespace {

using testing::ShownText;

// What the chart itself says and draws: the axis titles, the series' names, its summary and its
// usage hint (without the sentences tools on the chart add to them).
void ChartTexts(QWidget* widget, const QString& where, std::vector<ShownText>& texts) {
    auto* chart = qobject_cast<TChart*>(widget);
    if (chart == nullptr) {
        return;
    }
    texts.push_back({where, QStringLiteral("bottom axis title"), chart->plot()->xAxis->label()});
    texts.push_back({where, QStringLiteral("left axis title"), chart->plot()->yAxis->label()});
    for (int i = 0; i < chart->seriesCount(); ++i) {
        const TChartSeries* series = chart->series(i);
        if (!series->title().isEmpty()) {
            texts.push_back({where, QStringLiteral("series ") + series->name(), series->title()});
        }
    }
    texts.push_back({where, QStringLiteral("summary"), chart->accessibleSummary()});
    texts.push_back({where, QStringLiteral("usage hint"), TChart::usageHint()});
}

// The texts of one window, without those of the parts above and what the tools on the chart add
// to its description and help; the documents' headings are the documents' own.
std::vector<ShownText> WindowTexts(QWidget* window) {
    std::vector<ShownText> gathered =
        testing::GatherShownTexts(window, testing::WrappedElsewhere, ChartTexts);
    std::vector<ShownText> texts;
    for (ShownText& text : gathered) {
        const bool chartDescription = text.where.endsWith(QStringLiteral("/Chart1")) &&
                                      (text.what == QStringLiteral("accessibleDescription") ||
                                       text.what == QStringLiteral("a11y description") ||
                                       text.what == QStringLiteral("a11y help"));
        const bool heading = text.where.endsWith(QStringLiteral("/HeadingMark")) &&
                             text.what == QStringLiteral("a11y name");
        if (!chartDescription && !heading) {
            texts.push_back(std::move(text));
        }
    }
    return texts;
}

struct Box {
    QString caption;
    QString text;
};

// A program started as RunProgram starts it, its windows gone again at the end.
class StartedForTest {
public:
    explicit StartedForTest(const ProgramValues& values) {
        TApplication* app = TApplication::instance();
        app->SetBoxHook([this](QWidget*, const QString& caption, const QString& text) {
            boxes.push_back({caption, text});
        });
        started_ = StartProgram(*app, values);
        splash = started_.splash;
        mainForm = started_.mainForm;
        splash->Timer1()->stop();
    }
    ~StartedForTest() {
        TApplication::instance()->SetBoxHook({});
        delete help.data();
        delete mainForm.data();
        delete splash.data();
    }
    StartedForTest(const StartedForTest&) = delete;
    StartedForTest& operator=(const StartedForTest&) = delete;

    // The help window, made once the main window's first frame is shown, with its documents.
    bool waitForHelp() {
        return QTest::qWaitFor([this] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* about = qobject_cast<TFormAbout*>(window)) {
                    help = about;
                }
            }
            const auto* view =
                help ? help->findChild<QTextEdit*>(QStringLiteral("RichEdit1")) : nullptr;
            return view != nullptr && !view->document()->isEmpty();
        });
    }

    // The splash's tick, as the loop delivers it after its five seconds: the main window is free.
    void dismissSplash() { QMetaObject::invokeMethod(splash->Timer1(), "timeout"); }

    QPointer<TFormSp> splash;
    QPointer<QWidget> mainForm;
    QPointer<TFormAbout> help;
    std::vector<Box> boxes;

private:
    StartedProgram started_;
};

// The menu a right click on a cell opens: its commands' texts.
std::vector<ShownText> CellMenuTexts(MaskEdit* edit) {
    std::vector<ShownText> texts;
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            edit->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(edit, &event);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(window);
        if (menu == nullptr || !menu->isVisible()) {
            continue;
        }
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                texts.push_back(
                    {QStringLiteral("cell menu"), QStringLiteral("action"), action->text()});
            }
        }
        menu->close();
    }
    return texts;
}

void Append(std::vector<ShownText>& to, std::vector<ShownText> texts) {
    to.insert(to.end(), std::make_move_iterator(texts.begin()),
              std::make_move_iterator(texts.end()));
}

void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Everything the program shows of our texts, in a fixed order. Fails the running test (and
// returns what it has) when a window does not come.
std::vector<ShownText> ProgramTexts(const QString& program) {
    const bool interact = program == QLatin1String("popinteract");
    StartedForTest run(interact ? interaction::InteractionProgramValues()
                                : growth::GrowthProgramValues());
    std::vector<ShownText> texts;
    texts.push_back({QStringLiteral("application"), QStringLiteral("title"),
                     TApplication::instance()->Title()});
    if (!run.waitForHelp()) {
        qWarning("the help window never came");
        return texts;
    }
    run.dismissSplash();

    // The error box's caption is the program's title; its text is the exception's own.
    TApplication::instance()->ShowException(std::runtime_error("Floating point overflow"));
    if (!interact) {
        // The failure boxes of popgrowth: a curve that overflows, a logistic without a capacity.
        auto* form = static_cast<growth::TForm1*>(run.mainForm.data());
        Click(form->T1);
        form->R1->setValue(9999);
        form->Tmax->setValue(9999);
        Click(form->Button1);
        Click(form->T3);
        form->K1->setValue(0);
        Click(form->Button1);
        form->R1->setValue(100);
        form->K1->setValue(1);
        form->Tmax->setValue(5);
        Click(form->T1);
    }
    for (const Box& box : run.boxes) {
        texts.push_back({QStringLiteral("box"), QStringLiteral("caption"), box.caption});
        texts.push_back({QStringLiteral("box"), QStringLiteral("text"), box.text});
    }

    // A built curve, so that the chart's summary names the series.
    Click(run.mainForm->findChild<QPushButton*>(QStringLiteral("Button1")));
    Append(texts, WindowTexts(run.splash));
    Append(texts, WindowTexts(run.mainForm));
    Append(texts,
           CellMenuTexts(run.mainForm->findChild<ParameterCell*>(QStringLiteral("N01"))->edit()));
    Append(texts, WindowTexts(run.help));
    // The version is the build's, not a text: the snapshot holds its place.
    for (ShownText& text : texts) {
        if (text.where.endsWith(QStringLiteral("/VersionLabel"))) {
            text.text.replace(QString::fromUtf8(version::kShortVersion),
                              QStringLiteral("{version}"));
        }
    }
    if (interact) {
        // In symbiosis the dotted lines are the densities without the other species.
        auto* form = static_cast<interaction::TForm1*>(run.mainForm.data());
        Click(form->T3);
        Click(form->Button1);
        ChartTexts(form->Chart1, QStringLiteral("Form1/Chart1 in symbiosis"), texts);
    }
    return texts;
}

QString SnapshotPath(const QString& program) {
    return QStringLiteral(POP_TEXT_SNAPSHOTS_DIR "/") + program + QStringLiteral(".txt");
}

} // namespace

class InterfaceTextsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        RemoveTranslations();
        qunsetenv("LANG");
    }

    void russianAndCLocalesShowTodaysTexts_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("lang");
        for (const char* program : {"popinteract", "popgrowth"}) {
            for (const char* lang : {"ru_RU.UTF-8", "C"}) {
                QTest::addRow("%s %s", program, lang)
                    << QString::fromLatin1(program) << QByteArray(lang);
            }
        }
    }
    void russianAndCLocalesShowTodaysTexts() {
        QFETCH(QString, program);
        QFETCH(QByteArray, lang);
        qputenv("LANG", lang);
        InstallTranslationsForLocale();
        const QStringList lines = testing::ShownTextLines(ProgramTexts(program));
        QFile snapshot(SnapshotPath(program));
        if (qEnvironmentVariableIsSet("POP_WRITE_TEXT_SNAPSHOTS")) {
            QVERIFY(snapshot.open(QIODevice::WriteOnly | QIODevice::Truncate));
            snapshot.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
            QSKIP("snapshot written");
        }
        QVERIFY2(snapshot.open(QIODevice::ReadOnly), qPrintable(snapshot.fileName()));
        QStringList expected = QString::fromUtf8(snapshot.readAll()).split(QLatin1Char('\n'));
        if (!expected.isEmpty() && expected.last().isEmpty()) {
            expected.removeLast();
        }
        for (qsizetype i = 0; i < std::min(lines.size(), expected.size()); ++i) {
            QCOMPARE(lines[i], expected[i]);
        }
        QCOMPARE(lines.size(), expected.size());
    }

    // Every text of ours in English, the same ones as in Russian; the parts other work is
    // wrapping (see WrappedElsewhere) are not looked at yet.
    void englishHasNoRussianOutsideChartCommandsPhasePlaneDiscreteViewAndDocuments_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("popinteract") << QStringLiteral("popinteract");
        QTest::newRow("popgrowth") << QStringLiteral("popgrowth");
    }
    void englishHasNoRussianOutsideChartCommandsPhasePlaneDiscreteViewAndDocuments() {
        QFETCH(QString, program);
        qputenv("LANG", "en_US.UTF-8");
        InstallTranslationsForLocale();
        const std::vector<ShownText> texts = ProgramTexts(program);
        QStringList russian;
        for (const QString& line : testing::ShownTextLines(texts)) {
            if (testing::HasCyrillic(line)) {
                russian << line;
            }
        }
        QVERIFY2(russian.isEmpty(), qPrintable(russian.join(QLatin1Char('\n'))));
        QFile snapshot(SnapshotPath(program));
        QVERIFY(snapshot.open(QIODevice::ReadOnly));
        QCOMPARE(qsizetype(texts.size()),
                 QString::fromUtf8(snapshot.readAll()).count(QLatin1Char('\n')));
        // The about page's school settings in their English form.
        const auto shown = [&texts](const QString& label) {
            for (const ShownText& text : texts) {
                if (text.where.endsWith(label) && text.what == QLatin1String("text")) {
                    return text.text;
                }
            }
            return QString();
        };
        QCOMPARE(shown(QStringLiteral("/TabSheet3/Label1")),
                 QStringLiteral("Visit the website of your school:"));
        QCOMPARE(shown(QStringLiteral("/TabSheet3/Label2")),
                 QStringLiteral("Visit the website of your university:"));
        QCOMPARE(shown(QStringLiteral("/TabSheet3/Label6")),
                 QStringLiteral("Author: the program's development team"));
    }
};

} // namespace pop

POP_QTEST_MAIN(pop::InterfaceTextsTest)
#include "interface_texts_test.moc"

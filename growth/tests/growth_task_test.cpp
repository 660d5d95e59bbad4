// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of popgrowth's task commands, driven by keys and clicks: a run too flat for a task, a
// run too long for the worksheet's table, and a data set whose readings fall between the rows.
#include "GrowthUn.h"

#include "experiment_cells.h"
#include "growth_cells.h"
#include "mask_edit.h"
#include "parameter_cell.h"
#include "task.h"
#include "task_commands.h"
#include "task_text.h"
#include "task_window.h"
#include "taskui/tests/pdf_pages.h"
#include "taskui/tests/task_driver.h"
#include "taskui/tests/worksheet_checks.h"
#include "tchart.h"
#include "testing/qtest_main.h"
#include "translation.h"
#include "worksheet_dialog.h"
#include "worksheet_output.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using pop::GrowthKind;
using pop::growth::TForm1;

// Drives a real TForm1 through TaskDriver and sets what the task window, the worksheet dialog and
// the saved PDF show against results got by calling the library directly with the same cells. Each
// test works on a fresh form from init(), picks a model, types, builds, and then opens a window.
// saveTo() has to come before the save, since it is what answers the file dialog.
class GrowthTaskTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void aFlatRunGivesNoTaskAndASheetWithoutAKey();
    void aRunTooLongForTheTableLeavesItOut();
    void readingsBetweenTheRowsCarryTheirOwnTime();

private:
    // Made anew from the form's raw pointers at each call, so no driver is left pointing at a form
    // that cleanup() has destroyed.
    pop::testing::TaskDriver driver() const { return {form_.get(), form_->Chart1}; }
    // The Tab reason makes the cell select its contents on entry, so the digits replace the old
    // value instead of mixing with it.
    void typeIntoCell(pop::MaskEdit* edit, const QString& digits) {
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, digits);
    }
    void build() { QTest::mouseClick(form_->Button1, Qt::LeftButton); }
    // A file dialog that answers `file`.
    void saveTo(const QString& file) {
        // The path is captured by value because the dialog is asked long after saveTo() has
        // returned.
        driver().commands()->output().setFileDialog(
            [file](QWidget*, const QString&, const QString&, QString*) { return file; });
    }
    // Reads the parameters back from the form, so the expected results follow whatever the cells
    // hold. checkedKind() is dereferenced unchecked: a model button must have been clicked first,
    // as both callers do.
    pop::GrowthParams cells() const {
        return pop::ReadModelCells(form_.get(), pop::GrowthCells().model(*form_->checkedKind()));
    }

    std::unique_ptr<TForm1> form_;
};

// Runs once, before the first form exists. The tests compare Russian literals with the window's
// text, so a missing translation is caught here and not as a string of puzzling mismatches.
void GrowthTaskTest::initTestCase() {
    // As the programs start: the Russian plural forms come with the translation.
    QCOMPARE(pop::InstallTranslations(QStringLiteral("ru")).language, QStringLiteral("ru"));
}

// Waiting for activation matters because the tests depend on keyboard focus; in an inactive window
// QApplication::focusWidget() may be null.
void GrowthTaskTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void GrowthTaskTest::cleanup() {
    // A failed QVERIFY leaves a test at once, perhaps with the data menu still open. The popup is
    // closed before the form under it goes, so the next test does not start with input going to a
    // menu.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    form_.reset();
}

void GrowthTaskTest::aFlatRunGivesNoTaskAndASheetWithoutAKey() {
    QTest::mouseClick(form_->T1, Qt::LeftButton);
    typeIntoCell(form_->MaskEdit7, QStringLiteral("0000")); // r = 0: the population stays put
    build();
    pop::TaskWindow* window = driver().openTask();
    QVERIFY(window != nullptr);
    // Computed after the window opens because the variant is taken from it. The shortage text
    // found here is then looked for in three places: the task window, the dialog's note and the
    // PDF.
    const pop::Task library =
        pop::GenerateTask(pop::RunForTask(GrowthKind::Unlimited, cells()),
                          pop::DefaultSpeciesNames(pop::TaskModel::Unlimited), window->variant());
    QVERIFY(library.statements.empty());
    const auto* shortage = window->findChild<QLabel*>(QStringLiteral("taskShortage"));
    QVERIFY(shortage->isVisible());
    QCOMPARE(shortage->text(), QString::fromStdString(library.shortage));
    QVERIFY(driver().shownStatements().isEmpty());
    QVERIFY(!window->answerEdit()->isEnabled());
    QVERIFY(!window->checkButton()->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());

    // The worksheet keeps its chart and table, says where the task would be, and has no key.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ровно.pdf"));
    saveTo(file);
    pop::WorksheetDialog* dialog = driver().openWorksheet();
    QVERIFY(dialog != nullptr);
    const auto* note = dialog->findChild<QLabel*>(QStringLiteral("worksheetNote"));
    QVERIFY(note->isVisible());
    QVERIFY(note->text().startsWith(QString::fromStdString(library.shortage)));
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    // Checked this late so that the window and dialog checks above still run on a machine without
    // the tools; QSKIP leaves the function.
    if (!pop::testing::PopplerAvailable())
        QSKIP("the PDF is read back with the poppler tools (poppler-utils)");
    QCOMPARE(pop::testing::ReadPdfInfo(file).pages, 1);
    const QString page = pop::testing::PdfPageText(file, 1);
    QVERIFY(page.contains(QString::fromStdString(library.shortage)));
    QVERIFY(!page.contains(QStringLiteral("Ответ:")));
    QVERIFY(page.contains(QStringLiteral("Таблица значений: шаг 1, 51 строка"))); // t = 0 … 50
}

void GrowthTaskTest::aRunTooLongForTheTableLeavesItOut() {
    QTest::mouseClick(form_->T2, Qt::LeftButton);
    typeIntoCell(form_->MaskEdit3, QStringLiteral("9999"));
    build();
    pop::WorksheetDialog* dialog = driver().openWorksheet();
    QVERIFY(dialog != nullptr);
    // Every step is offered with its rows, none can be chosen, and the dialog says why.
    QComboBox* steps = dialog->stepBox();
    QCOMPARE(steps->count(), 4);
    // The counts fit steps of 1, 2, 5 and 10 over t = 0 … 9999: the whole part of 9999/step, plus
    // one for the row at 0. For 2 that is 4999 + 1 = 5000. The count of 4 checked above keeps
    // rows[i] in range.
    const QStringList rows{"10000 строк", "5000 строк", "2000 строк", "1000 строк"};
    for (int i = 0; i < steps->count(); ++i) {
        QVERIFY2(steps->itemText(i).contains(rows[i]), qPrintable(steps->itemText(i)));
        QVERIFY(steps->itemText(i).endsWith(QStringLiteral("не помещается")));
        // A combo box has no call for a single entry's state, so it is read from the model's
        // flags.
        QVERIFY(!(steps->model()->flags(steps->model()->index(i, 0)) & Qt::ItemIsEnabled));
    }
    QVERIFY(!steps->isEnabled());
    // A step of 0 stands for a sheet without a table, and saving below still works with it.
    QCOMPARE(dialog->step(), 0);
    const auto* note = dialog->findChild<QLabel*>(QStringLiteral("worksheetNote"));
    QVERIFY(note->text().contains(QStringLiteral("не поместится на лист ни с одним шагом")));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("долго.pdf"));
    saveTo(file);
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    if (!pop::testing::PopplerAvailable())
        QSKIP("the PDF is read back with the poppler tools (poppler-utils)");
    QCOMPARE(pop::testing::ReadPdfInfo(file).pages, 2);
    const QString page = pop::testing::PdfPageText(file, 1);
    QVERIFY(page.contains(QStringLiteral("Таблица значений не поместилась бы на лист")));
    // The colon matters: the sentence saying that the table did not fit begins with the same two
    // words.
    QVERIFY(!page.contains(QStringLiteral("Таблица значений: шаг")));
}

void GrowthTaskTest::readingsBetweenTheRowsCarryTheirOwnTime() {
    if (!pop::testing::PopplerAvailable())
        QSKIP("the PDF is read back with the poppler tools (poppler-utils)");
    QTest::mouseClick(form_->T3, Qt::LeftButton);
    // The yeast's volumes, read at hours such as 6,29 and 12,44.
    form_->Chart1->setFocus();
    QVERIFY(driver().activateForm());
    QTest::keyClick(form_->Chart1, Qt::Key_D, Qt::ControlModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    // The data set is picked by its place in the menu. Reordering the menu would choose another
    // one, and the check for the yeast's title would then fail.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    build();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("дрожжи.pdf"));
    saveTo(file);
    QVERIFY(driver().saveWorksheetAtStep(5)); // every 5 hours
    // Read only after the data set is chosen and the run built, so that the expected rows start
    // from the cells as the form finally has them.
    const pop::GrowthParams params = cells();
    const std::vector<pop::WorksheetRow> rows =
        pop::WorksheetRows(pop::RunForTask(GrowthKind::LimitedDensityDependent, params), 5,
                           params.Tmax, pop::testing::ReadingsOf("gause-yeast"));
    std::vector<QStringList> expected;
    int beside = 0;
    for (const pop::WorksheetRow& row : rows) {
        expected.push_back(pop::testing::RowCells(row, 1, true));
        beside += row.hasReading ? 1 : 0;
    }
    // Guards the comparison below: with hardly any readings among the rows, it would pass without
    // testing the readings' columns.
    QVERIFY(beside >= 5);
    const QString page = pop::testing::PdfPageText(file, 1);
    // The heads wrap in their narrow columns: «t опыта», «S. cerevisiae (опыт)».
    QVERIFY(page.contains(QStringLiteral(" опыта ")));
    QVERIFY(page.contains(QStringLiteral(" (опыт) ")));
    QVERIFY(page.contains(QStringLiteral("рядом — данные опыта «Дрожжи (Гаузе, 1934)»")));
    // The helper returns the rows it could not find, so an empty list is success and a failure
    // prints the missing rows.
    QCOMPARE(pop::testing::RowsNotOnPage(file, 1, expected), QStringList());
}

POP_QTEST_MAIN(GrowthTaskTest)
#include "growth_task_test.moc"

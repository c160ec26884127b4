// Qt's own dialogs speak Chinese once the translations are installed the way the program installs them.
#include "qttranslations.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QtTest>

class DialogTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void messageBoxButtonsTurnChinese();
};

void DialogTranslationsTest::messageBoxButtonsTurnChinese()
{
    QMessageBox before(QMessageBox::Question, "dxfcut", "現在執行程式?", QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(before.button(QMessageBox::Yes)->text(), QString("&Yes"));

    QVERIFY(dxfcut::installQtTranslations(*QCoreApplication::instance()));

    QMessageBox after(QMessageBox::Question, "dxfcut", "現在執行程式?", QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(after.button(QMessageBox::Yes)->text(), QString("是(&Y)"));
    QCOMPARE(after.button(QMessageBox::No)->text(), QString("否(&N)"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QString("尋找於："));
}

QTEST_MAIN(DialogTranslationsTest)
#include "dialogtranslations_test.moc"

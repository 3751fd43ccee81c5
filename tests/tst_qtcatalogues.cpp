// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the windows of the program: the catalogues stored as
// qt_pt.qm and qt_ga.qm in the data database are European Portuguese and
// Irish, and cover the buttons, menus and dialogs a user meets.
#include "testsupport.h"

#include "storage/FileXsDb.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <memory>

namespace {

QStringList buttonTexts(const QList<QAbstractButton *> &buttons)
{
    QStringList texts;
    for (QAbstractButton *b : buttons)
        texts << b->text();
    texts.sort();
    return texts;
}

QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *a : menu->actions())
        if (!a->isSeparator() && !a->menu())
            texts << a->text().section(QLatin1Char('\t'), 0, 0); // without the shortcut
    return texts;
}

} // namespace

class QtCataloguesTest : public QObject
{
    Q_OBJECT
    QTemporaryDir userDir;
    std::unique_ptr<tFileXsDb> files;

private slots:
    void initTestCase()
    {
        QVERIFY(userDir.isValid());
        files = std::make_unique<tFileXsDb>(nullptr, testsupport::dataDbPath(),
                                            userDir.path() + QStringLiteral("/User.sq"));
    }

    void buttonsMenusAndDialogs_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("buttonBox");  // Save Cancel Close Yes No, sorted
        QTest::addColumn<QStringList>("messageBox"); // Ok Cancel Discard Apply, sorted
        QTest::addColumn<QStringList>("editMenu");   // the line edit's context menu
        QTest::addColumn<QStringList>("notAllowed"); // Brazilian or English words
        QTest::newRow("pt") << "qt_pt.qm"
            << QStringList({"Cancelar", "Fechar", "Guardar", "&Não", "&Sim"})
            << QStringList({"Aplicar", "Cancelar", "Descartar", "OK"})
            << QStringList({"&Anular", "&Refazer", "Cor&tar", "&Copiar", "Co&lar", "Eliminar", "Selecionar tudo"})
            << QStringList({"Salvar", "Excluir", "Arquivo", "Desfazer", "Save", "Cancel"});
        QTest::newRow("ga") << "qt_ga.qm"
            << QStringList({"Cealaigh", "Dún", "&Níl", "Sábháil", "&Tá"})
            << QStringList({"Caith uait", "Cealaigh", "Cuir i bhfeidhm", "OK"})
            << QStringList({"&Cealaigh", "&Athdhéan", "&Gearr", "Cói&peáil", "G&reamaigh", "Scrios",
                            "Roghnaigh gach rud"})
            << QStringList({"Save", "Cancel", "Close", "&Yes", "&No", "Delete", "Select All"});
    }
    void buttonsMenusAndDialogs()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, buttonBox);
        QFETCH(QStringList, messageBox);
        QFETCH(QStringList, editMenu);
        QFETCH(QStringList, notAllowed);

        const QByteArray data = files->loadLangData(file);
        QVERIFY2(!data.isEmpty(), qPrintable(file));
        QTranslator translator;
        QVERIFY(translator.load(reinterpret_cast<const uchar *>(data.constData()), int(data.size())));
        QVERIFY(QCoreApplication::installTranslator(&translator));

        QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel | QDialogButtonBox::Close
                             | QDialogButtonBox::Yes | QDialogButtonBox::No);
        QStringList sorted = buttonBox;
        sorted.sort();
        QCOMPARE(buttonTexts(box.buttons()), sorted);

        QMessageBox message(QMessageBox::Question, QStringLiteral("Quorvia"), QStringLiteral("?"),
                            QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Discard | QMessageBox::Apply);
        sorted = messageBox;
        sorted.sort();
        QCOMPARE(buttonTexts(message.buttons()), sorted);

        QLineEdit edit(QStringLiteral("Éire"));
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QCOMPARE(menuTexts(menu.get()), editMenu);

        // Nothing of Brazilian Portuguese or English is left in these texts.
        const QStringList all = buttonTexts(box.buttons()) + buttonTexts(message.buttons()) + menuTexts(menu.get());
        for (const QString &word : notAllowed)
            QVERIFY2(!all.contains(word), qPrintable(word));

        QCoreApplication::removeTranslator(&translator);
        QDialogButtonBox english(QDialogButtonBox::Save);
        QCOMPARE(english.buttons().at(0)->text(), QStringLiteral("Save"));
    }

    // The print dialog, its page setup, the file dialog it opens, the scroll
    // bars' menu and What's This speak the language too.
    void printAndFileDialogTexts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("pt") << "qt_pt.qm";
        QTest::newRow("ga") << "qt_ga.qm";
    }
    void printAndFileDialogTexts()
    {
        QFETCH(QString, file);
        const QByteArray data = files->loadLangData(file);
        QTranslator translator;
        QVERIFY(translator.load(reinterpret_cast<const uchar *>(data.constData()), int(data.size())));
        for (const auto &[context, source] : {std::pair{"QPrintDialog", "Print"},
                                              std::pair{"QPrintSettingsOutput", "Copies:"},
                                              std::pair{"QPageSetupWidget", "Landscape"},
                                              std::pair{"QFileDialog", "File &name:"},
                                              std::pair{"QScrollBar", "Scroll here"},
                                              std::pair{"QWhatsThisAction", "What's This?"}}) {
            const QString text = translator.translate(context, source);
            QVERIFY2(!text.isEmpty() && text != QLatin1String(source), source);
        }
    }
};

QUORVIA_TEST_MAIN(QtCataloguesTest)
#include "tst_qtcatalogues.moc"

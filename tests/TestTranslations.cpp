// SPDX-License-Identifier: MIT
// The shipped translations: complete, with their placeholders, and fitting the layout; the
// language a user's locale gives; Qt's own texts in that language; texts translated as empty.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QXmlStreamReader>
#include <optional>

#include "app/App.h"
#include "platform/Controls.h"
#include "platform/Localization.h"
#include "support/Fixtures.h"
#include "ui/AboutWindow.h"
#include "text/Texts.h"

namespace {

struct Message {
    QString comment; // the default text, as the translator sees it
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete", or empty when done
};
using Messages = QMap<QString, Message>; // by key, "App.kLabelRot"

// The messages of a .ts file, and its language.
Messages readTs(const QString& path, QString* language, QString* error)
{
    Messages messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context, source;
    Message message;
    int parts = 0; // sources and translations seen in the current message: one each
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"TS") {
            *language = xml.attributes().value(QStringLiteral("language")).toString();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            message = Message();
            parts = 0;
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
            if (++parts != 1 && error->isEmpty())
                *error = QStringLiteral("a message with more than one source: ") + source;
        } else if (xml.name() == u"extracomment") {
            message.comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            message.translation = xml.readElementText();
            if (++parts != 2 && error->isEmpty())
                *error = QStringLiteral("a message with more than one translation: ") + source;
            messages.insert(context + u'.' + source, message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QStringList placeholders(const QString& text)
{
    QStringList found;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("%\\d+")).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

QString tsPath(const QString& language)
{
    return QStringLiteral(LUMIVAR_TS_FOLDER "/lumivar_%1.ts").arg(language);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether text, drawn in control's font on one line, fits the control's width.
bool fits(const QWidget* control, const QString& text, QString* why)
{
    const int needed = control->fontMetrics().horizontalAdvance(text);
    const int width = control->contentsRect().width();
    *why = QStringLiteral("%1: \"%2\" needs %3 px of %4")
               .arg(control->objectName(), text)
               .arg(needed)
               .arg(width);
    return needed <= width;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void complete_data();
    void complete();
    void labelsFit_data();
    void labelsFit();
    void chosenLanguage_data();
    void chosenLanguage();
    void qtTexts_data();
    void qtTexts();
    void emptyTranslation();
    void emptyTranslationsReadSafely();

private:
    PrivateConfigFolder m_config;
    Messages m_keys; // every key the sources mark, with its translator's comment
};

// What lupdate finds in the sources now, read into a scratch .ts.
void TestTranslations::initTestCase()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString keys = scratch.filePath(QStringLiteral("keys.ts"));
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(LUMIVAR_SOURCES));
    lupdate.start(QStringLiteral(LUMIVAR_LUPDATE),
                  {QStringLiteral("@" LUMIVAR_TRANSLATED_SOURCES), QStringLiteral("-locations"),
                   QStringLiteral("none"), QStringLiteral("-ts"), keys});
    QVERIFY(lupdate.waitForFinished(30000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
    QString language, error;
    m_keys = readTs(keys, &language, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(m_keys.contains(QStringLiteral("App.kLabelRot")));
    QVERIFY(m_keys.contains(QStringLiteral("Updates.kUpdateButtonCaption")));
}

void TestTranslations::complete_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Every key the sources mark is translated, no other key is left over, the translator's comment
// is the sources', and the placeholders of the default text are all there.
void TestTranslations::complete()
{
    QFETCH(QString, language);
    QString tsLanguage, error;
    const Messages messages = readTs(tsPath(language), &tsLanguage, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(tsLanguage, language);

    QStringList missing, vanished;
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it) {
        if (!messages.contains(it.key()))
            missing << it.key();
    }
    for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
        if (!m_keys.contains(it.key()))
            vanished << it.key();
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing: ") + missing.join(u' ')));
    QVERIFY2(vanished.isEmpty(), qPrintable(QStringLiteral("left over: ") + vanished.join(u' ')));

    for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
        const QByteArray key = it.key().toUtf8();
        QVERIFY2(it->type.isEmpty(), key + " is " + it->type.toUtf8());
        QVERIFY2(!it->translation.trimmed().isEmpty(), key + " is empty");
        QVERIFY2(it->comment == m_keys.value(it.key()).comment, key + " lost its comment");
        QVERIFY2(placeholders(it->translation) == placeholders(it->comment),
                 key + " has other placeholders: " + it->translation.toUtf8());
    }
}

void TestTranslations::labelsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de (the defaults)") << QStringLiteral("de");
    for (const QString& language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Built in each language, every caption and label of the main window and the About window fits
// its fixed width in the font the program draws it with.
void TestTranslations::labelsFit()
{
    QFETCH(QString, language);
    std::optional<InstalledLanguage> installed;
    installed.emplace(language);
    QCOMPARE(installed->translations.language, language);
    QCOMPARE(installed->translations.program != nullptr, language != u"de");
    std::optional<WindowFixture> f;
    f.emplace();
    LogoCache logos;
    AboutWindow about(App::AboutContent(f->traits), f->menuBar, logos);
    installed.reset();

    // The window really speaks the language of the .ts file.
    QString tsLanguage, error;
    const Messages messages =
        language == u"de" ? Messages() : readTs(tsPath(language), &tsLanguage, &error);
    const auto expected = [&](const TextConstant& text) {
        return messages.contains(text.key()) ? messages.value(text.key()).translation
                                             : text.defaultString();
    };
    QCOMPARE(f->window->GroupBox1()->title(), expected(AppText::kLabelLinks));
    QCOMPARE(f->window->Farbtemperatur2Label()->text(), expected(AppText::kLabelFarbtemperatur));
    QCOMPARE(f->menuBar.menu(QStringLiteral("HelpMenu"))->title(), expected(AppText::kHelpMenu));
    QCOMPARE(about.windowTitle(), expected(AppText::kAboutTitle));

    QString why;
    const QList<QLabel*> labels = f->window->findChildren<QLabel*>();
    QCOMPARE(labels.size(), 17); // eight captions, eight value labels, the hint
    for (const QLabel* label : labels)
        QVERIFY2(fits(label, label->text(), &why), qPrintable(why));
    for (const QGroupBox* box : f->window->findChildren<QGroupBox*>())
        QVERIFY2(fits(box, box->title(), &why), qPrintable(why));
    QVERIFY2(fits(about.Versionsnummer(), about.Versionsnummer()->text(), &why), qPrintable(why));
    // The About text wraps within its box.
    const QLabel* text = about.AboutText();
    QVERIFY2(text->heightForWidth(text->contentsRect().width()) <= text->contentsRect().height(),
             qPrintable(text->text()));
}

void TestTranslations::chosenLanguage_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileMenu");
    const auto row = [](const char* name, QStringList environment, const char* language,
                        const char* fileMenu) {
        QTest::newRow(name) << environment << QString::fromUtf8(language)
                            << QString::fromUtf8(fileMenu);
    };
    row("C locale, as the tests run", {"LC_ALL=C.UTF-8", "LANG=C.UTF-8", "LANGUAGE="}, "de",
        "Datei");
    row("POSIX", {"LANG=POSIX"}, "de", "Datei");
    row("nothing set", {}, "de", "Datei");
    row("American English", {"LANG=en_US.UTF-8"}, "en", "File");
    row("British English", {"LANG=en_GB.UTF-8"}, "en", "File");
    row("French", {"LANG=fr_FR.UTF-8"}, "fr", "Fichier");
    row("Canadian French", {"LANG=fr_CA.UTF-8"}, "fr", "Fichier");
    row("Mexican Spanish", {"LANG=es_MX.UTF-8"}, "es", "Archivo");
    row("Italian", {"LANG=it_IT.UTF-8"}, "it", "File");
    row("Belgian Dutch", {"LANG=nl_BE.UTF-8"}, "nl", "Bestand");
    row("Polish", {"LANG=pl_PL.UTF-8"}, "pl", "Plik");
    row("Brazilian Portuguese", {"LANG=pt_BR.UTF-8"}, "pt_BR", "Arquivo");
    row("European Portuguese reads Brazilian", {"LANG=pt_PT.UTF-8"}, "pt_BR", "Arquivo");
    row("Austrian German", {"LANG=de_AT.UTF-8"}, "de", "Datei");
    row("Japanese, no translation", {"LANG=ja_JP.UTF-8"}, "de", "Datei");
    row("LANGUAGE list first", {"LANG=en_US.UTF-8", "LANGUAGE=fr:en"}, "fr", "Fichier");
    row("LANGUAGE skips a language without translation", {"LANG=ja_JP.UTF-8", "LANGUAGE=ja:nl"},
        "nl", "Bestand");
    row("LANGUAGE with German first", {"LANG=fr_FR.UTF-8", "LANGUAGE=de:fr"}, "de", "Datei");
    row("LANGUAGE of untranslated languages only", {"LANG=en_US.UTF-8", "LANGUAGE=ja:ko"}, "de",
        "Datei");
    row("LC_ALL before LANG", {"LC_ALL=it_IT.UTF-8", "LANG=fr_FR.UTF-8"}, "it", "File");
    row("LC_MESSAGES before LANG", {"LC_MESSAGES=pl_PL.UTF-8", "LANG=fr_FR.UTF-8"}, "pl", "Plik");
    // Qt reads LANGUAGE whatever the locale.
    row("LANGUAGE under the C locale", {"LC_ALL=C.UTF-8", "LANGUAGE=fr:en"}, "fr", "Fichier");
}

// The program's start, in a process of its own with the row's environment, as a user starts it.
void TestTranslations::chosenLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QFETCH(QString, fileMenu);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys()) {
        if (name == u"LANG" || name == u"LANGUAGE" || name.startsWith(u"LC_"))
            env.remove(name);
    }
    for (const QString& setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--report-language")});
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
    QCOMPARE(lines.value(0), language);
    QCOMPARE(lines.value(1), fileMenu);
}

void TestTranslations::qtTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("quitShortcut");
    QTest::newRow("de") << "de"
                        << "Abbrechen"
                        << "Strg+Q";
    QTest::newRow("en") << "en"
                        << "Cancel"
                        << "Ctrl+Q";
    QTest::newRow("fr") << "fr"
                        << "Annuler"
                        << "Ctrl+Q";
    QTest::newRow("es") << "es"
                        << "Cancelar"
                        << "Control+Q";
    QTest::newRow("it") << "it"
                        << "Annulla"
                        << "Ctrl+Q";
    QTest::newRow("nl") << "nl"
                        << "Annuleren"
                        << "Ctrl+Q";
    QTest::newRow("pl") << "pl"
                        << "Anuluj"
                        << "Ctrl+Q";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "Cancelar"
                           << "Ctrl+Q";
    // Qt has Japanese, but the program speaks German to a Japanese reader, and so does Qt.
    QTest::newRow("ja") << "ja"
                        << "Abbrechen"
                        << "Strg+Q";
}

// Qt's standard buttons and key names speak the program's language.
void TestTranslations::qtTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QFETCH(QString, quitShortcut);
    InstalledLanguage installed(language);
    QVERIFY(installed.translations.qt);
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
    QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_Q).toString(QKeySequence::NativeText), quitShortcut);
}

// A text a translator marked done but left empty is empty; one left unfinished keeps its
// default.
void TestTranslations::emptyTranslation()
{
    const QString folder = QStringLiteral(LUMIVAR_TEST_TRANSLATIONS);
    const QSet<QByteArray> empty = platform::Translation::EmptyTranslations(
        readFile(folder + QStringLiteral("/lumivar_eo.qm")));
    const auto key = [](const char* context, const char* source) {
        return QByteArray(context) + '\0' + QByteArray(source) + '\0';
    };
    QCOMPARE(empty,
             (QSet<QByteArray>{key("App", "kFileQuitShortcut"), key("App", "kTooltipWeißfeld")}));

    InstalledLanguage installed(QStringLiteral("eo"), folder);
    QVERIFY(installed.translations.program);
    const QString quit = AppText::kFileQuitShortcut(QStringLiteral("Strg+Q"));
    QVERIFY(quit.isEmpty());
    QCOMPARE(AppText::kFileQuit(), QStringLiteral("Eliri"));
    QCOMPARE(AppText::kWindowMenu(), QStringLiteral("Fenster"));
    QCOMPARE(AppText::kHelpMenu(), QStringLiteral("Hilfe"));
    // Qt's lookup of a text no translator knows still answers null.
    QVERIFY(installed.translations.program->translate("App", "kHelpMenu", nullptr, -1).isNull());
}

// The reader of empty translations never reads past its data: every cut of a real file reads
// without harm and finds no message the whole file does not have.
void TestTranslations::emptyTranslationsReadSafely()
{
    const QByteArray whole = readFile(QStringLiteral(LUMIVAR_TEST_TRANSLATIONS "/lumivar_eo.qm"));
    QVERIFY(whole.size() > 100);
    const QSet<QByteArray> all = platform::Translation::EmptyTranslations(whole);
    for (qsizetype length = 0; length < whole.size(); ++length) {
        // A copy of its own, so a read past the end lands outside it (and in the sanitizer's view).
        const QByteArray cut(whole.constData(), length);
        const QSet<QByteArray> found = platform::Translation::EmptyTranslations(cut);
        QVERIFY2(all.contains(found), qPrintable(QString::number(length)));
    }
    // Any byte made 0xff (a length of 4 GiB where it is one) reads without harm too.
    for (qsizetype i = 16; i < whole.size(); ++i) {
        QByteArray damaged = whole;
        damaged[i] = char(0xff);
        QVERIFY(platform::Translation::EmptyTranslations(damaged).size() <= all.size() + 1);
    }
    QVERIFY(platform::Translation::EmptyTranslations(QByteArray(64, '\xff')).isEmpty());
}

int main(int argc, char** argv)
{
    // The start as the program makes it, for chosenLanguage: the language chosen from the
    // environment, and the File menu's title in it.
    if (argc == 2 && qstrcmp(argv[1], "--report-language") == 0) {
        QCoreApplication app(argc, argv);
        const platform::InstalledTranslations installed = platform::InstallTranslations(
            {QStringLiteral(LUMIVAR_TRANSLATIONS)}, QLocale::system());
        QTextStream(stdout) << installed.language << '\n' << AppText::kFileMenu() << '\n';
        return 0;
    }
    QApplication app(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestTranslations.moc"

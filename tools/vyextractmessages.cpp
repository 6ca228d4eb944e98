// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// vyextractmessages: the translatable texts that xgettext cannot read, as a template
// (.pot) that it merges with the texts of the C++ sources:
// - the <string> texts of Qt Designer forms (.ui), with their disambiguation ("comment")
//   as the context and their "extracomment" for the translators, except those marked
//   notr="true" (uic has those call vyi18nui(), see vy_add_translations());
// - the tips of tips files, cleaned exactly as VyTipDatabase cleans them, since the cleaned
//   text is what the tip dialog looks up.
// References are written relative to --base.
//
//   vyextractmessages --base <dir> -o <output.pot> [--tips <file>]... [<form.ui>]...
#include <vytipdatabase_p.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QVector>
#include <QXmlStreamReader>

#include <cstdio>

namespace
{
struct Message
{
    QString context;
    QString text;
    QStringList comments;
    QStringList references;
};

/** The messages in the order first met; equal (context, text) pairs share one entry. */
class Catalog
{
public:
    void add(const QString &context, const QString &text, const QString &comment, const QString &reference)
    {
        const QString key = context + QChar(4) + text;
        auto found = index.constFind(key);
        if (found == index.constEnd()) {
            found = index.insert(key, messages.size());
            messages.append({ context, text, {}, {} });
        }
        Message &message = messages[*found];
        if (!comment.isEmpty() && !message.comments.contains(comment)) {
            message.comments.append(comment);
        }
        message.references.append(reference);
    }

    QVector<Message> messages;

private:
    QHash<QString, int> index;
};

/** \a text as the contents of a PO string: C escapes, and a line break after each "\n". */
QString poString(const QString &text)
{
    QString result = QStringLiteral("\"");
    // A text broken inside starts on a line of its own, after an empty string.
    const int firstBreak = text.indexOf(QLatin1Char('\n'));
    if (firstBreak >= 0 && firstBreak != text.size() - 1) {
        result += QLatin1String("\"\n\"");
    }
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '\\':
            result += QLatin1String("\\\\");
            break;
        case '"':
            result += QLatin1String("\\\"");
            break;
        case '\t':
            result += QLatin1String("\\t");
            break;
        case '\r':
            result += QLatin1String("\\r");
            break;
        case '\n':
            result += QLatin1String("\\n");
            if (i + 1 < text.size()) {
                result += QLatin1String("\"\n\"");
            }
            break;
        default:
            if (c.unicode() < 0x20) {
                result += QStringLiteral("\\%1").arg(c.unicode(), 3, 8, QLatin1Char('0'));
            } else {
                result += c;
            }
        }
    }
    return result + QLatin1Char('"');
}

/** The template of \a catalog, encoded as its header says: UTF-8. */
QByteArray catalogText(const Catalog &catalog)
{
    QString out = QStringLiteral("msgid \"\"\nmsgstr \"\"\n"
                                 "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                                 "\"Content-Transfer-Encoding: 8bit\\n\"\n");
    for (const Message &message : catalog.messages) {
        out += QLatin1Char('\n');
        for (const QString &comment : message.comments) {
            for (const QString &line : comment.split(QLatin1Char('\n'))) {
                out += QLatin1String("#. ") + line + QLatin1Char('\n');
            }
        }
        for (const QString &reference : message.references) {
            out += QLatin1String("#: ") + reference + QLatin1Char('\n');
        }
        if (!message.context.isEmpty()) {
            out += QLatin1String("msgctxt ") + poString(message.context) + QLatin1Char('\n');
        }
        out += QLatin1String("msgid ") + poString(message.text) + QLatin1String("\nmsgstr \"\"\n");
    }
    return out.toUtf8();
}

bool readFile(const QString &path, QByteArray *contents)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "vyextractmessages: cannot read %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    *contents = file.readAll();
    return true;
}

bool isTranslated(const QXmlStreamAttributes &attributes)
{
    return attributes.value(QLatin1String("notr")) != QLatin1String("true");
}

/** The translatable <string> texts of the Designer form \a path. */
bool extractForm(const QString &path, const QString &reference, Catalog *catalog)
{
    QByteArray contents;
    if (!readFile(path, &contents)) {
        return false;
    }
    QXmlStreamReader xml(contents);
    // Inside <stringlist notr="true"> no item is translated.
    bool inUntranslatedList = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("stringlist")) {
            inUntranslatedList = false;
        }
        if (!xml.isStartElement()) {
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("stringlist")) {
            inUntranslatedList = !isTranslated(attributes);
            continue;
        }
        if (xml.name() != QLatin1String("string")) {
            continue;
        }
        const qint64 line = xml.lineNumber();
        const QString text = xml.readElementText();
        if (text.isEmpty() || inUntranslatedList || !isTranslated(attributes)) {
            continue;
        }
        catalog->add(attributes.value(QLatin1String("comment")).toString(), text,
                     attributes.value(QLatin1String("extracomment")).toString(),
                     QStringLiteral("%1:%2").arg(reference).arg(line));
    }
    if (xml.hasError()) {
        std::fprintf(stderr, "%s:%lld: %s\n", qPrintable(path), static_cast<long long>(xml.lineNumber()),
                     qPrintable(xml.errorString()));
        return false;
    }
    return true;
}

/** The tips of the tips file \a path. */
bool extractTips(const QString &path, const QString &reference, Catalog *catalog)
{
    QByteArray contents;
    if (!readFile(path, &contents)) {
        return false;
    }
    const QStringList tips = VyTipDatabasePrivate::splitTips(QString::fromUtf8(contents));
    for (const QString &tip : tips) {
        catalog->add(QString(), tip, QString(), reference);
    }
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Extracts the texts of Designer forms and tips files."));
    parser.addHelpOption();
    const QCommandLineOption output(QStringLiteral("o"), QStringLiteral("The template to write."),
                                    QStringLiteral("file"));
    const QCommandLineOption base(QStringLiteral("base"), QStringLiteral("References are relative to this folder."),
                                  QStringLiteral("dir"));
    const QCommandLineOption tips(QStringLiteral("tips"), QStringLiteral("A tips file."), QStringLiteral("file"));
    parser.addOptions({ output, base, tips });
    parser.addPositionalArgument(QStringLiteral("forms"), QStringLiteral("Designer forms (.ui)."));
    parser.process(app);
    if (!parser.isSet(output)) {
        parser.showHelp(2);
    }

    const QDir baseDir(parser.isSet(base) ? parser.value(base) : QDir::currentPath());
    Catalog catalog;
    bool ok = true;
    for (const QString &form : parser.positionalArguments()) {
        ok = extractForm(form, baseDir.relativeFilePath(form), &catalog) && ok;
    }
    for (const QString &file : parser.values(tips)) {
        ok = extractTips(file, baseDir.relativeFilePath(file), &catalog) && ok;
    }
    if (!ok) {
        return 1;
    }

    QSaveFile file(parser.value(output));
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "vyextractmessages: cannot write %s\n", qPrintable(file.fileName()));
        return 1;
    }
    file.write(catalogText(catalog));
    return file.commit() ? 0 : 1;
}

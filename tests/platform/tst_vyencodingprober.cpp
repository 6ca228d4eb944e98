// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vyencodingprober.h>

#include <QTest>
#include <QTextCodec>

// Encodes known sentences with QTextCodec, feeds the bytes to a VyEncodingProber and compares its
// state, encoding and confidence with what is expected. For the language samples the bytes are
// also decoded with the reported encoding, so an answer that garbles the text fails even if its
// name looks plausible. Further tables cover text that does not fit the requested type and input
// that starts with a byte order mark. Two tests without a table feed one text in pieces and use
// one prober again after reset().
class tst_VyEncodingProber : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void detectsRealLanguageSamples_data();
    void detectsRealLanguageSamples();
    void piecesGiveTheSameAnswerAsTheWhole();
    void scriptTypesFallBackToTheirCommonEncoding_data();
    void scriptTypesFallBackToTheirCommonEncoding();
    void byteOrderMarksWinOverGuessing_data();
    void byteOrderMarksWinOverGuessing();
    void probesUntilBytesArriveAndAfterReset();
};

namespace
{
// Short sentences of our own, in the languages whose encodings are probed.
const char german[] = "Der Bäcker öffnet früh am Morgen, und die ganze Straße riecht nach frischem Brot. "
                      "Grüße aus München, schreibt Jürgen seiner Schwester.";
// Every character here exists in ISO-8859-1. A curly apostrophe or a euro sign would not, and the
// sample would no longer come back from that encoding.
const char french[] = "Le garçon a mangé une crêpe à la confiture près de la fenêtre, où il faisait très beau. "
                      "Ensuite, son frère est allé à l'école en vélo.";
// The euro sign, dash, curly quotes and ellipsis lie between 0x80 and 0x9F in windows-1252, the
// euro at 0x80. ISO-8859-1 has control characters there, so it cannot hold this text.
const char priced[] = "Das Angebot kostet nur 25 € – „ein echtes Schnäppchen“, sagt der Händler… "
                      "Der Kunde antwortet: ‚Das glaube ich erst, wenn ich die Rechnung sehe.‘";
// Used for the three Cyrillic encodings and for the Unicode ones, so that those rows differ in
// their bytes and not in their wording.
const char russian[] = "В нашем городе весной цветут яблони, и дети играют во дворе до самого вечера. "
                       "Бабушка печёт пироги с капустой, а дедушка читает газету на скамейке у подъезда.";
const char japanese[] = "今日は天気がとても良いので、友達と一緒に公園へ散歩に行きました。"
                        "桜の花がきれいに咲いていて、たくさんの人が写真を撮っていました。";
const char simplified[] = "我们明天早上八点在学校门口见面，然后一起去图书馆学习。天气预报说下午会下雨，请记得带伞。";
// The same sentences as above in traditional characters, which are what Big5 encodes; the
// simplified text would lose characters there.
const char traditional[] = "我們明天早上八點在學校門口見面，然後一起去圖書館學習。天氣預報說下午會下雨，請記得帶傘。";
const char korean[] =
    "오늘 아침에 시장에 가서 신선한 과일과 채소를 샀습니다. 저녁에는 가족과 함께 맛있는 음식을 만들 예정입니다.";
const char greek[] = "Το πρωί πήγαμε στη θάλασσα και κολυμπήσαμε για πολλή ώρα. "
                     "Το απόγευμα φάγαμε ψάρια σε μια μικρή ταβέρνα δίπλα στο λιμάνι.";
const char hebrew[] = "בבוקר הלכנו לשוק וקנינו פירות וירקות טריים. בערב בישלנו ארוחה גדולה לכל המשפחה, "
                      "והילדים עזרו לערוך את השולחן.";
const char thai[] = "วันนี้อากาศดีมาก เราจึงไปเดินเล่นที่สวนสาธารณะกับเพื่อน ๆ และกินข้าวเที่ยงด้วยกันที่ร้านเล็ก ๆ ใกล้บ้าน";

// The text must be UTF-8 and the encoding one that QTextCodec knows, since the codec is used
// without a check. The codec replaces characters it cannot represent, so a sample has to fit its
// encoding to come back unchanged.
QByteArray encoded(const char *text, const char *encoding)
{
    return QTextCodec::codecForName(encoding)->fromUnicode(QString::fromUtf8(text));
}

// The text of \a bytes in \a encoding, without a byte order mark.
QString decoded(const QByteArray &bytes, const QByteArray &encoding)
{
    QTextCodec *codec = QTextCodec::codecForName(encoding);
    // An unknown or empty name gives a text that matches no sample, so the comparison fails and
    // prints the name instead of the test crashing on a null codec.
    if (!codec) {
        return QStringLiteral("<no codec %1>").arg(QString::fromLatin1(encoding));
    }
    const QString text = codec->toUnicode(bytes);
    return text.startsWith(QChar::ByteOrderMark) ? text.mid(1) : text;
}
} // namespace

void tst_VyEncodingProber::detectsRealLanguageSamples_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<VyEncodingProber::ProberType>("type");
    QTest::addColumn<QByteArray>("expected");

    // Each row keeps the original text beside the bytes, so that the test can check the decoding
    // as well as the reported name.
    const auto row = [](const char *name, const char *text, const char *encoding, VyEncodingProber::ProberType type,
                        const char *expected) {
        QTest::newRow(name) << encoded(text, encoding) << QString::fromUtf8(text) << type << QByteArray(expected);
    };
    using P = VyEncodingProber;
    row("UTF-8 German", german, "UTF-8", P::Universal, "UTF-8");
    // The byte order mark is written here: Qt 5's UTF-16 codec writes one, Qt 6's does not.
    QTest::newRow("UTF-16 with BOM") << QByteArray("\xFF\xFE", 2) + encoded(german, "UTF-16LE")
                                     << QString::fromUtf8(german) << P::Universal << QByteArray("UTF-16");
    row("ISO-8859-1 French", french, "ISO-8859-1", P::Universal, "ISO-8859-1");
    row("windows-1252 quotes and euro", priced, "windows-1252", P::Universal, "windows-1252");
    row("ISO-8859-5 Russian", russian, "ISO-8859-5", P::Universal, "ISO-8859-5");
    row("KOI8-R Russian", russian, "KOI8-R", P::Universal, "KOI8-R");
    row("windows-1251 Russian", russian, "windows-1251", P::Universal, "windows-1251");
    // The same bytes as in the row above: narrowing the type to Cyrillic must not change the
    // answer.
    row("windows-1251 Russian as Cyrillic", russian, "windows-1251", P::Cyrillic, "windows-1251");
    row("Shift_JIS Japanese", japanese, "Shift_JIS", P::Universal, "Shift_JIS");
    row("EUC-JP Japanese", japanese, "EUC-JP", P::Japanese, "EUC-JP");
    row("GB18030 Chinese", simplified, "GB18030", P::Universal, "GB18030");
    row("Big5 Chinese", traditional, "Big5", P::ChineseTraditional, "Big5");
    row("EUC-KR Korean", korean, "EUC-KR", P::Universal, "EUC-KR");
    row("ISO-8859-7 Greek", greek, "ISO-8859-7", P::Greek, "ISO-8859-7");
    row("windows-1255 Hebrew", hebrew, "windows-1255", P::Universal, "windows-1255");
    row("TIS-620 Thai", thai, "TIS-620", P::Thai, "TIS-620");
}

void tst_VyEncodingProber::detectsRealLanguageSamples()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(VyEncodingProber::ProberType, type);
    QFETCH(QByteArray, expected);

    VyEncodingProber prober(type);
    QCOMPARE(prober.feed(bytes), VyEncodingProber::FoundIt);
    // Codecs are compared instead of names, because an encoding can have several: latin1 and
    // ISO-8859-1 lead to the same codec object.
    QCOMPARE(QTextCodec::codecForName(prober.encoding()), QTextCodec::codecForName(expected));
    // Catches a related encoding that agrees on most bytes but turns some characters into others.
    QCOMPARE(decoded(bytes, prober.encoding()), text);
    QVERIFY(prober.confidence() >= 0.9f);
}

void tst_VyEncodingProber::piecesGiveTheSameAnswerAsTheWhole()
{
    const QByteArray bytes = encoded(russian, "KOI8-R");
    VyEncodingProber prober;
    // KOI8-R uses one byte per character, so the first piece is "В нашем", and that alone must
    // already give FoundIt. The encoding is checked only after the last piece, which may be
    // shorter than 7 bytes.
    for (int at = 0; at < bytes.size(); at += 7) {
        prober.feed(bytes.mid(at, 7));
        QCOMPARE(prober.state(), VyEncodingProber::FoundIt);
    }
    QCOMPARE(prober.encoding(), QByteArray("KOI8-R"));
}

void tst_VyEncodingProber::scriptTypesFallBackToTheirCommonEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<VyEncodingProber::ProberType>("type");
    QTest::addColumn<VyEncodingProber::ProberState>("state");
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<float>("confidence");

    using P = VyEncodingProber;
    // The detector says windows-1252, which is no Cyrillic encoding; the bytes read as windows-1251.
    QTest::newRow("Western text as Cyrillic")
        << encoded(priced, "windows-1252") << P::Cyrillic << P::FoundIt << QByteArray("windows-1251") << 0.3f;
    // ASCII bytes mean the same in TIS-620, so the type's own encoding is a valid answer, though
    // only at medium confidence.
    QTest::newRow("plain ASCII as Thai") << QByteArray("Nothing but ASCII here.\n") << P::Thai << P::FoundIt
                                         << QByteArray("TIS-620") << 0.5f;
    QTest::newRow("plain ASCII as Universal")
        << QByteArray("Nothing but ASCII here.\n") << P::Universal << P::FoundIt << QByteArray("UTF-8") << 0.5f;
    // In "garçon" the ç is the byte 0xE7, which in UTF-8 starts a three-byte sequence, but a plain
    // o follows. The Unicode type has no encoding to fall back to, so the name stays empty.
    QTest::newRow("Latin-1 is no UTF-8") << encoded(french, "ISO-8859-1") << P::Unicode << P::NotMe << QByteArray()
                                         << 0.0f;
}

void tst_VyEncodingProber::scriptTypesFallBackToTheirCommonEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(VyEncodingProber::ProberType, type);
    QFETCH(VyEncodingProber::ProberState, state);
    QFETCH(QByteArray, encoding);
    QFETCH(float, confidence);

    VyEncodingProber prober(type);
    prober.feed(bytes);
    QCOMPARE(prober.state(), state);
    QCOMPARE(prober.encoding(), encoding);
    // QCOMPARE allows floats a small relative difference. Against 0.0f that leaves no room, so the
    // NotMe row needs exactly zero.
    QCOMPARE(prober.confidence(), confidence);
}

void tst_VyEncodingProber::byteOrderMarksWinOverGuessing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("encoding");
    QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF") + encoded(russian, "UTF-8") << QByteArray("UTF-8");
    QTest::newRow("UTF-16 big endian") << encoded(russian, "UTF-16BE").prepend("\xFE\xFF") << QByteArray("UTF-16");
    QTest::newRow("UTF-16 little endian") << encoded(russian, "UTF-16LE").prepend("\xFF\xFE") << QByteArray("UTF-16");
    // This mark begins with FF FE, the whole UTF-16 little endian mark, so an answer given after
    // two bytes must still be able to change. The length 4 is spelled out because the mark
    // contains null bytes, where a C string would end.
    QTest::newRow("UTF-32 little endian")
        << encoded(russian, "UTF-32LE").prepend(QByteArray("\xFF\xFE\x00\x00", 4)) << QByteArray("UTF-32");
}

void tst_VyEncodingProber::byteOrderMarksWinOverGuessing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, encoding);
    // Even a type looking for other encodings takes the mark, fed one byte at a time.
    VyEncodingProber prober(VyEncodingProber::Japanese);
    // Six single bytes cover the longest mark, 4 bytes for UTF-32, and two bytes of text, so every
    // mark arrives split. QByteArray(1, byte) also passes on a null byte as data.
    for (char byte : qAsConst(bytes).left(6)) {
        prober.feed(QByteArray(1, byte));
    }
    prober.feed(bytes.mid(6));
    QCOMPARE(prober.state(), VyEncodingProber::FoundIt);
    QCOMPARE(prober.encoding(), encoding);
    QCOMPARE(prober.confidence(), 1.0f);
    QCOMPARE(decoded(bytes, encoding), QString::fromUtf8(russian));
}

void tst_VyEncodingProber::probesUntilBytesArriveAndAfterReset()
{
    VyEncodingProber prober(VyEncodingProber::Cyrillic);
    QCOMPARE(prober.state(), VyEncodingProber::Probing);
    // No bytes is not the same as plain ASCII: an empty feed must not set off the fallback to the
    // type's common encoding.
    QCOMPARE(prober.feed(QByteArray()), VyEncodingProber::Probing);
    QCOMPARE(prober.confidence(), 0.0f);

    prober.feed(encoded(russian, "ISO-8859-5"));
    QCOMPARE(prober.encoding(), QByteArray("ISO-8859-5"));
    // Drops the answer but not the object: the prober is back to Probing with an empty encoding
    // and can be fed again.
    prober.reset();
    QCOMPARE(prober.state(), VyEncodingProber::Probing);
    QCOMPARE(prober.encoding(), QByteArray());

    // The bytes that were ISO-8859-5 a moment ago must now be refused. They start with 0xB2 for В,
    // which in UTF-8 can only continue a character, so NotMe shows that the new type is in force.
    prober.setProberType(VyEncodingProber::Unicode);
    prober.feed(encoded(russian, "ISO-8859-5"));
    QCOMPARE(prober.state(), VyEncodingProber::NotMe);
}

QTEST_GUILESS_MAIN(tst_VyEncodingProber)
#include "tst_vyencodingprober.moc"

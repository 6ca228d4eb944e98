// vyfuzzyfilter PATTERN < lines: prints the lines matching PATTERN, best first (higher score,
// then the shorter line, then input order), as a fuzzy finder's non-interactive filter mode
// does. One thread; the benchmark compares the whole process with such a finder.
#include <vyfuzzymatcher.h>

#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{
struct Line
{
    int score;
    int length; // in characters
    int index;
};

std::vector<char> readAll(FILE *input)
{
    std::vector<char> bytes;
    size_t used = 0;
    bytes.resize(1 << 20);
    for (;;) {
        const size_t got = fread(bytes.data() + used, 1, bytes.size() - used, input);
        used += got;
        if (used < bytes.size()) {
            if (got == 0) {
                break;
            }
            continue;
        }
        bytes.resize(bytes.size() * 2);
    }
    bytes.resize(used);
    return bytes;
}

// Start offsets of the lines of a buffer, plus one past the end; a last line without a
// newline counts.
template<typename Char>
std::vector<qsizetype> lineStarts(const Char *data, qsizetype size, qsizetype expected)
{
    std::vector<qsizetype> starts;
    starts.reserve(size_t(expected) + 1);
    starts.push_back(0);
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] == Char('\n')) {
            starts.push_back(i + 1);
        }
    }
    if (starts.back() != size) {
        starts.push_back(size + 1); // as if the missing newline were there
    }
    return starts;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s PATTERN < lines\n", argv[0]);
        return 2;
    }
    const QString pattern = QString::fromLocal8Bit(argv[1]);
    const std::vector<char> bytes = readAll(stdin);
    // Newlines are single bytes and single characters in UTF-8, so the byte and the
    // character buffers have the same lines.
    const QString text = QString::fromUtf8(bytes.data(), int(bytes.size()));
    const qsizetype newlines = std::count(bytes.cbegin(), bytes.cend(), '\n');
    const std::vector<qsizetype> byteStarts = lineStarts(bytes.data(), qsizetype(bytes.size()), newlines);
    const std::vector<qsizetype> charStarts = lineStarts(text.utf16(), text.size(), newlines);
    const int lineCount = int(std::min(byteStarts.size(), charStarts.size())) - 1;

    std::vector<Line> matches;
    const QStringView all(text);
    for (int i = 0; i < lineCount; ++i) {
        const qsizetype start = charStarts[size_t(i)];
        const int length = int(charStarts[size_t(i) + 1] - 1 - start);
        const VyFuzzyMatcher::Result result = VyFuzzyMatcher::match(pattern, all.mid(start, length));
        if (result.matched) {
            matches.push_back(Line { result.score, length, i });
        }
    }
    std::sort(matches.begin(), matches.end(), [](const Line &a, const Line &b) {
        if (a.score != b.score) {
            return a.score > b.score;
        }
        if (a.length != b.length) {
            return a.length < b.length;
        }
        return a.index < b.index;
    });

    std::vector<char> out;
    out.reserve(1 << 20);
    for (const Line &line : matches) {
        const qsizetype start = byteStarts[size_t(line.index)];
        const qsizetype end = byteStarts[size_t(line.index) + 1] - 1;
        out.insert(out.end(), bytes.data() + start, bytes.data() + end);
        out.push_back('\n');
        if (out.size() >= (1 << 20)) {
            fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    fwrite(out.data(), 1, out.size(), stdout);
    return matches.empty() ? 1 : 0;
}

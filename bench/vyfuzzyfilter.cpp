// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// vyfuzzyfilter PATTERN < lines: prints the lines matching PATTERN, best first (higher score,
// then the shorter line, then input order), as a fuzzy finder's non-interactive filter mode
// does. One thread; the benchmark compares the whole process with such a finder.
#include <vyfuzzymatcher.h>

#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
struct Line
{
    int score;
    int length; // in characters
    qsizetype start; // in bytes
    int bytes;
};

// The whole input: a regular file is mapped, anything else read.
class Input
{
public:
    Input()
    {
        struct stat status;
        if (fstat(STDIN_FILENO, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
            void *mapped =
                mmap(nullptr, size_t(status.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, STDIN_FILENO, 0);
            if (mapped != MAP_FAILED) {
                m_mapped = mapped;
                m_data = static_cast<const char *>(mapped);
                m_size = size_t(status.st_size);
                return;
            }
        }
        char chunk[1 << 16];
        for (ssize_t got; (got = read(STDIN_FILENO, chunk, sizeof chunk)) > 0;) {
            m_read.insert(m_read.end(), chunk, chunk + got);
        }
        m_data = m_read.data();
        m_size = m_read.size();
    }
    ~Input()
    {
        if (m_mapped) {
            munmap(m_mapped, m_size);
        }
    }
    Input(const Input &) = delete;
    Input &operator=(const Input &) = delete;

    const char *data() const { return m_data; }
    size_t size() const { return m_size; }

private:
    void *m_mapped = nullptr;
    std::vector<char> m_read;
    const char *m_data = nullptr;
    size_t m_size = 0;
};

bool isAscii(const char *text, size_t size)
{
    unsigned char any = 0;
    for (size_t i = 0; i < size; ++i) {
        any |= static_cast<unsigned char>(text[i]);
    }
    return any < 0x80;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s PATTERN < lines\n", argv[0]);
        return 2;
    }
    const VyFuzzyMatcher::Pattern pattern(QString::fromLocal8Bit(argv[1]));
    const Input input;
    const char *const begin = input.data();
    const char *const end = begin + input.size();

    // ASCII lines, the usual case, are matched in place; others are decoded first.
    const bool allAscii = isAscii(begin, input.size());
    std::vector<Line> matches;
    for (const char *line = begin; line < end;) {
        const char *newline = static_cast<const char *>(memchr(line, '\n', size_t(end - line)));
        const char *lineEnd = newline ? newline : end;
        const int bytes = int(lineEnd - line);
        VyFuzzyMatcher::Result result;
        int length = bytes;
        if (allAscii || isAscii(line, size_t(bytes))) {
            result = VyFuzzyMatcher::match(pattern, QLatin1String(line, bytes));
        } else {
            const QString decoded = QString::fromUtf8(line, bytes);
            length = decoded.size();
            result = VyFuzzyMatcher::match(pattern, decoded);
        }
        if (result.matched) {
            matches.push_back(Line { result.score, length, line - begin, bytes });
        }
        line = lineEnd + 1;
    }
    std::sort(matches.begin(), matches.end(), [](const Line &a, const Line &b) {
        if (a.score != b.score) {
            return a.score > b.score;
        }
        if (a.length != b.length) {
            return a.length < b.length;
        }
        return a.start < b.start;
    });

    std::vector<char> out;
    out.reserve(1 << 20);
    for (const Line &line : matches) {
        out.insert(out.end(), begin + line.start, begin + line.start + line.bytes);
        out.push_back('\n');
        if (out.size() >= (1 << 20)) {
            fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    fwrite(out.data(), 1, out.size(), stdout);
    return matches.empty() ? 1 : 0;
}

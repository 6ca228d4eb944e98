// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// vyfuzzyfilter PATTERN < lines: prints the lines matching PATTERN, best first (higher score,
// then the shorter line, then input order), as a fuzzy finder's non-interactive filter mode
// does. One thread; the benchmarks compare the whole process with such finders.
//
// A first pass over the whole input finds the lines that hold the pattern's longest term in
// order, a block of bytes at a time; only those are matched and scored.
#include <vyfuzzymatcher.h>

#include <QString>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace
{
// A matching line: its order and where it is, in 16 bytes (the sort moves them).
struct Line
{
    quint64 key; // the order: higher score first, then the shorter line
    quint64 place; // start in bytes << LengthBits | length in bytes (LongLine if longer)
};
constexpr int LengthBits = 24;
constexpr quint64 LongLine = (quint64(1) << LengthBits) - 1;

quint64 orderKey(int score, int length)
{
    const quint32 descendingScore = ~(quint32(score) ^ 0x80000000u);
    return (quint64(descendingScore) << 32) | quint32(length);
}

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
    size_t i = 0;
    unsigned char any = 0;
#ifdef __SSE2__
    __m128i high = _mm_setzero_si128();
    for (; i + 16 <= size; i += 16) {
        high = _mm_or_si128(high, _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i)));
    }
    any = _mm_movemask_epi8(high) ? 0x80 : 0;
#endif
    for (; i < size; ++i) {
        any |= static_cast<unsigned char>(text[i]);
    }
    return any < 0x80;
}

/**
 * Finds the lines that may match a term: those holding its characters in order, ignoring
 * ASCII case. A byte above ASCII may be any character (it is part of a UTF-8 sequence that
 * may fold to the one wanted), so every line that matches is found, and a few more.
 */
class LineScanner
{
public:
    LineScanner(QStringView term, const char *data, size_t size)
        : m_data(data)
        , m_size(size)
    {
        for (const QChar c : term) {
            const char16_t folded = c.unicode();
            m_lower.push_back(folded < 0x80 ? char(folded) : '\x80');
            m_upper.push_back(folded >= u'a' && folded <= u'z' ? char(folded - 0x20) : m_lower.back());
#ifdef __SSE2__
            m_wanted.push_back({ _mm_set1_epi8(m_lower.back()), _mm_set1_epi8(m_upper.back()) });
#endif
        }
    }

    // The next line that may match, as [start, end), end before its newline; false at the end.
    bool next(size_t &start, size_t &end)
    {
        if (m_position >= m_size) {
            return false;
        }
        const size_t found = findLastCharacter();
        if (found == m_size) {
            return false;
        }
        const void *newline = memrchr(m_data, '\n', found);
        start = newline ? size_t(static_cast<const char *>(newline) - m_data) + 1 : 0;
        newline = memchr(m_data + found, '\n', m_size - found);
        end = newline ? size_t(static_cast<const char *>(newline) - m_data) : m_size;
        m_position = end + 1;
        return true;
    }

private:
    bool wanted(unsigned char byte, size_t index) const
    {
        return byte >= 0x80 || byte == uchar(m_lower[index]) || byte == uchar(m_upper[index]);
    }
    // Walks on until the term's last character is found in the line it started in; its
    // position, or m_size at the end of the input. A newline matters only once a character
    // was found in its line: it starts the search again.
    size_t findLastCharacter()
    {
        const size_t length = m_lower.size();
        size_t position = m_position;
        size_t index = 0;
#ifdef __SSE2__
        // 32 bytes at a time, as two blocks whose masks are put together.
        const __m128i newline = _mm_set1_epi8('\n');
        for (; position + 32 <= m_size; position += 32) {
            const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(m_data + position));
            const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(m_data + position + 16));
            const uint newlines = uint(_mm_movemask_epi8(_mm_cmpeq_epi8(low, newline)))
                | (uint(_mm_movemask_epi8(_mm_cmpeq_epi8(high, newline))) << 16);
            const uint nonAscii = uint(_mm_movemask_epi8(low)) | (uint(_mm_movemask_epi8(high)) << 16);
            uint hits = nonAscii | wantedIn(low, index) | (wantedIn(high, index) << 16);
            uint from = 0; // the bits below have been dealt with
            while (const uint events = (hits | (index > 0 ? newlines : 0)) & (from < 32 ? ~0u << from : 0)) {
                const uint bit = qCountTrailingZeroBits(events);
                from = bit + 1;
                if (newlines & (1u << bit)) {
                    index = 0;
                } else if (++index == length) {
                    m_position = position;
                    return position + bit;
                }
                hits = nonAscii | wantedIn(low, index) | (wantedIn(high, index) << 16);
            }
        }
#endif
        for (; position < m_size; ++position) {
            const unsigned char byte = uchar(m_data[position]);
            if (byte == '\n') {
                index = 0;
            } else if (wanted(byte, index) && ++index == length) {
                m_position = position;
                return position;
            }
        }
        m_position = m_size;
        return m_size;
    }
#ifdef __SSE2__
    uint wantedIn(__m128i block, size_t index) const
    {
        const Wanted &wanted = m_wanted[index];
        return uint(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, wanted.lower), _mm_cmpeq_epi8(block, wanted.upper))));
    }

    // A character of the term in both ASCII cases, in every byte.
    struct Wanted
    {
        __m128i lower;
        __m128i upper;
    };
    std::vector<Wanted> m_wanted;
#endif

    const char *m_data;
    size_t m_size;
    std::vector<char> m_lower;
    std::vector<char> m_upper;
    size_t m_position = 0; // where the search goes on, at a line's start
};

// The longest term: the fewest lines hold it, whatever order the terms were typed in.
int longestTerm(const VyFuzzyMatcher::Pattern &pattern)
{
    int longest = 0;
    for (int index = 1; index < pattern.termCount(); ++index) {
        if (pattern.term(index).size() > pattern.term(longest).size()) {
            longest = index;
        }
    }
    return longest;
}

// Stable sort on the keys, 16 bits at a time from the lowest, between \a lines and
// \a spare (room for as many, not initialised); digits that are the same in every line
// take no pass. Returns where the sorted lines are.
const Line *radixSort(Line *lines, Line *spare, size_t count)
{
    std::vector<size_t> counts(1 << 16);
    for (int shift = 0; shift < 64; shift += 16) {
        std::fill(counts.begin(), counts.end(), 0);
        for (size_t i = 0; i < count; ++i) {
            ++counts[(lines[i].key >> shift) & 0xFFFF];
        }
        if (std::count(counts.cbegin(), counts.cend(), count) == 1) {
            continue;
        }
        size_t total = 0;
        for (size_t &bucket : counts) {
            const size_t here = bucket;
            bucket = total;
            total += here;
        }
        for (size_t i = 0; i < count; ++i) {
            spare[counts[(lines[i].key >> shift) & 0xFFFF]++] = lines[i];
        }
        std::swap(lines, spare);
    }
    return lines;
}

// Writes the lines, each with its newline, straight from the input.
bool writeLines(const Line *lines, size_t count, const char *data, size_t size)
{
    static char newlineCharacter = '\n';
    std::vector<iovec> pieces;
    pieces.reserve(IOV_MAX);
    auto flush = [&pieces]() {
        size_t done = 0;
        while (done < pieces.size()) {
            const ssize_t written = writev(STDOUT_FILENO, pieces.data() + done, int(pieces.size() - done));
            if (written < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return false;
            }
            // Skip what was written, also a part of a piece.
            for (size_t left = size_t(written); left > 0;) {
                iovec &piece = pieces[done];
                const size_t taken = std::min(left, piece.iov_len);
                piece.iov_base = static_cast<char *>(piece.iov_base) + taken;
                piece.iov_len -= taken;
                left -= taken;
                done += piece.iov_len == 0;
            }
        }
        pieces.clear();
        return true;
    };
    for (const Line *line = lines; line != lines + count; ++line) {
        const size_t start = size_t(line->place >> LengthBits);
        size_t bytes = size_t(line->place & LongLine);
        if (bytes == LongLine) {
            const void *newline = memchr(data + start, '\n', size - start);
            bytes = newline ? size_t(static_cast<const char *>(newline) - data) - start : size - start;
        }
        const bool hasNewline = start + bytes < size;
        pieces.push_back({ const_cast<char *>(data + start), bytes + hasNewline });
        if (!hasNewline) {
            pieces.push_back({ &newlineCharacter, 1 });
        }
        if (pieces.size() + 2 > size_t(IOV_MAX) && !flush()) {
            return false;
        }
    }
    return flush();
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
    const char *const data = input.data();
    std::vector<Line> matches;
    // Room for a line in 32 bytes of input: pages are only taken as lines are added.
    matches.reserve(input.size() / 32 + 1024);
    auto consider = [&](size_t start, size_t end) {
        const int bytes = int(std::min<size_t>(end - start, INT_MAX));
        const char *line = data + start;
        VyFuzzyMatcher::Result result;
        int length = bytes;
        if (isAscii(line, size_t(bytes))) {
            result = VyFuzzyMatcher::match(pattern, QLatin1String(line, bytes));
        } else {
            const QString decoded = QString::fromUtf8(line, bytes);
            length = decoded.size();
            result = VyFuzzyMatcher::match(pattern, decoded);
        }
        if (result.matched) {
            const quint64 place = (quint64(start) << LengthBits) | std::min<quint64>(quint64(bytes), LongLine);
            matches.push_back(Line { orderKey(result.score, length), place });
        }
    };
    if (pattern.isEmpty()) {
        for (size_t start = 0; start < input.size();) {
            const void *newline = memchr(data + start, '\n', input.size() - start);
            const size_t end = newline ? size_t(static_cast<const char *>(newline) - data) : input.size();
            consider(start, end);
            start = end + 1;
        }
    } else {
        LineScanner scanner(pattern.term(longestTerm(pattern)), data, input.size());
        for (size_t start = 0, end = 0; scanner.next(start, end);) {
            consider(start, end);
        }
    }
    const std::unique_ptr<Line[]> spare(new Line[matches.size()]);
    const Line *sorted = radixSort(matches.data(), spare.get(), matches.size());
    if (!writeLines(sorted, matches.size(), data, input.size())) {
        perror("vyfuzzyfilter");
        return 2;
    }
    return matches.empty() ? 1 : 0;
}

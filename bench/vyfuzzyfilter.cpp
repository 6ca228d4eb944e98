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
#include <immintrin.h>
#endif

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include <sys/mman.h>
#include <sys/stat.h>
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

// The lines found, then sorted, in memory straight from the kernel, in huge pages where it
// has them: a million lines take a few page faults instead of thousands. It grows by
// moving its pages, without copying.
class LineArray
{
public:
    explicit LineArray(size_t capacity) { grow(std::max<size_t>(capacity, 1)); }
    ~LineArray()
    {
        if (m_lines) {
            munmap(m_lines, m_capacity * sizeof(Line));
        }
    }
    LineArray(const LineArray &) = delete;
    LineArray &operator=(const LineArray &) = delete;

    Line *data() const { return m_lines; }
    size_t size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    void append(const Line &line)
    {
        if (m_size == m_capacity) {
            grow(m_capacity * 2);
        }
        m_lines[m_size++] = line;
    }

private:
    void grow(size_t capacity)
    {
        const size_t bytes = capacity * sizeof(Line);
        void *lines = m_lines ? mremap(m_lines, m_capacity * sizeof(Line), bytes, MREMAP_MAYMOVE)
                              : mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (lines == MAP_FAILED) {
            throw std::bad_alloc();
        }
        madvise(lines, bytes, MADV_HUGEPAGE);
        m_lines = static_cast<Line *>(lines);
        m_capacity = capacity;
    }

    Line *m_lines = nullptr;
    size_t m_capacity = 0;
    size_t m_size = 0;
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

#ifdef __SSE2__
// A character wanted, in every byte of a 32-byte vector.
struct WantedBytes
{
    alignas(32) char bytes[32];
};

// 64 bytes of input as masks of a bit per byte, read 16 bytes at a time.
struct Sse2Bytes
{
    explicit Sse2Bytes(const char *data)
    {
        for (int part = 0; part < 4; ++part) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + 16 * part));
            newlines |= quint64(uint(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('\n'))))) << (16 * part);
            nonAscii |= quint64(uint(_mm_movemask_epi8(block))) << (16 * part);
            folded[part] = _mm_or_si128(block, _mm_set1_epi8(0x20));
        }
    }
    // Where the bytes with the 0x20 bit set are \a wanted.
    quint64 hits(const WantedBytes &wanted) const
    {
        const __m128i bytes = _mm_load_si128(reinterpret_cast<const __m128i *>(wanted.bytes));
        quint64 found = 0;
        for (int part = 0; part < 4; ++part) {
            found |= quint64(uint(_mm_movemask_epi8(_mm_cmpeq_epi8(folded[part], bytes)))) << (16 * part);
        }
        return found;
    }

    __m128i folded[4];
    quint64 newlines = 0;
    quint64 nonAscii = 0;
};

// The same, 32 bytes at a time, on processors that have AVX2.
struct Avx2Bytes
{
    __attribute__((target("avx2"))) explicit Avx2Bytes(const char *data)
    {
        for (int part = 0; part < 2; ++part) {
            const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + 32 * part));
            newlines |= quint64(uint(_mm256_movemask_epi8(_mm256_cmpeq_epi8(block, _mm256_set1_epi8('\n')))))
                << (32 * part);
            nonAscii |= quint64(uint(_mm256_movemask_epi8(block))) << (32 * part);
            folded[part] = _mm256_or_si256(block, _mm256_set1_epi8(0x20));
        }
    }
    __attribute__((target("avx2"))) quint64 hits(const WantedBytes &wanted) const
    {
        const __m256i bytes = _mm256_load_si256(reinterpret_cast<const __m256i *>(wanted.bytes));
        quint64 found = 0;
        for (int part = 0; part < 2; ++part) {
            found |= quint64(uint(_mm256_movemask_epi8(_mm256_cmpeq_epi8(folded[part], bytes)))) << (32 * part);
        }
        return found;
    }

    __m256i folded[2];
    quint64 newlines = 0;
    quint64 nonAscii = 0;
};
#endif

/**
 * Finds the lines that may match a term: those holding its characters in order, ignoring
 * ASCII case. A byte above ASCII may be any character (it is part of a UTF-8 sequence that
 * may fold to the one wanted), so every line that matches is found, and a few more: bytes
 * are compared with the 0x20 bit set, which makes case go, and lets a few control
 * characters pass for other characters.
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
            m_wanted.push_back(char((folded < 0x80 ? folded : 0x80) | 0x20));
#ifdef __SSE2__
            m_wantedBytes.emplace_back();
            std::memset(m_wantedBytes.back().bytes, m_wanted.back(), sizeof(WantedBytes::bytes));
#endif
        }
    }

    // The next line that may match, as [start, end), end before its newline; false at the end.
    bool next(size_t &start, size_t &end)
    {
        if (m_position >= m_size || !find(start, end)) {
            m_position = m_size;
            return false;
        }
        if (end == m_size) {
            const void *newline = memchr(m_data + m_position, '\n', m_size - m_position);
            end = newline ? size_t(static_cast<const char *>(newline) - m_data) : m_size;
        }
        m_position = end + 1;
        return true;
    }

private:
    // Where find() is: the position, the characters of the term found in the line, the
    // line's start.
    struct Search
    {
        size_t position;
        size_t index;
        size_t lineStart;
    };

    // Walks on until the term's last character is found in the line it started in. Gives
    // the line's start, and its end if it is already known (else m_size, and m_position is
    // where to look for it). A newline matters only once a character was found in its line:
    // it starts the search again.
    bool find(size_t &start, size_t &end)
    {
        Search search { m_position, 0, m_position };
        end = m_size;
#ifdef __SSE2__
        if (m_avx2 ? findAvx2(search, start, end) : findBlocks<Sse2Bytes>(search, start, end)) {
            return true;
        }
#endif
        const size_t length = m_wanted.size();
        for (size_t &position = search.position; position < m_size; ++position) {
            const unsigned char byte = uchar(m_data[position]);
            if (byte == '\n') {
                search.index = 0;
                search.lineStart = position + 1;
            } else if ((byte >= 0x80 || (byte | 0x20) == uchar(m_wanted[search.index])) && ++search.index == length) {
                start = search.lineStart;
                m_position = position + 1;
                return true;
            }
        }
        return false;
    }
#ifdef __SSE2__
    __attribute__((target("avx2"))) bool findAvx2(Search &search, size_t &start, size_t &end)
    {
        return findBlocks<Avx2Bytes>(search, start, end);
    }

    // find() 64 bytes at a time, as long as there are 64 bytes.
    template<class Bytes>
    Q_ALWAYS_INLINE bool findBlocks(Search &search, size_t &start, size_t &end)
    {
        const size_t length = m_wanted.size();
        size_t &position = search.position;
        size_t &index = search.index;
        for (; position + 64 <= m_size; position += 64) {
            const Bytes bytes(m_data + position);
            const quint64 newlines = bytes.newlines;
            quint64 hits = bytes.nonAscii | bytes.hits(m_wantedBytes[index]);
            quint64 done = 0; // the bits dealt with
            while (const quint64 events = (hits | (index > 0 ? newlines : 0)) & ~done) {
                const int bit = int(qCountTrailingZeroBits(events));
                done |= events ^ (events - 1);
                if ((newlines >> bit) & 1) {
                    index = 0;
                } else if (++index == length) {
                    const quint64 before = newlines & ((quint64(1) << bit) - 1);
                    const quint64 after = newlines & ~done;
                    start = before ? position + 64 - size_t(qCountLeadingZeroBits(before)) : search.lineStart;
                    if (after) {
                        end = position + size_t(qCountTrailingZeroBits(after));
                    } else {
                        m_position = position + 64;
                    }
                    return true;
                }
                hits = bytes.nonAscii | bytes.hits(m_wantedBytes[index]);
            }
            if (newlines) {
                search.lineStart = position + 64 - size_t(qCountLeadingZeroBits(newlines));
            }
        }
        return false;
    }

    std::vector<WantedBytes> m_wantedBytes; // each of m_wanted in every byte
    const bool m_avx2 = __builtin_cpu_supports("avx2");
#endif

    const char *m_data;
    size_t m_size;
    std::vector<char> m_wanted; // the term's characters with the 0x20 bit set, above ASCII as 0x80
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

// Stable sort on the keys between \a lines and \a spare (room for as many, not
// initialised). The keys are first made dense: a score's rank times the lengths' range plus
// the length, which for real input takes far fewer bits than a score and a length apart
// (a few hundred scores and lengths: one pass of a counting sort). Then a least significant
// digit radix sort of as few passes as digits of at most MaxDigitBits take, all counted in
// one pass. Returns where the sorted lines are.
const Line *radixSort(Line *lines, Line *spare, size_t count)
{
    if (count < 2) {
        return lines;
    }
    quint64 lowest = ~quint64(0);
    quint64 highest = 0;
    quint32 shortest = ~0u;
    quint32 longest = 0;
    for (size_t i = 0; i < count; ++i) {
        lowest = std::min(lowest, lines[i].key >> 32);
        highest = std::max(highest, lines[i].key >> 32);
        shortest = std::min(shortest, quint32(lines[i].key));
        longest = std::max(longest, quint32(lines[i].key));
    }
    const quint64 lengths = quint64(longest - shortest) + 1;
    // Scores and lengths are below 2^32 each: the product of their ranges fits unless both
    // are huge, and then the keys are sorted as they are.
    const bool dense = (highest - lowest) < (~quint64(0) / lengths);
    quint64 largest = 0;
    if (dense) {
        for (size_t i = 0; i < count; ++i) {
            lines[i].key = ((lines[i].key >> 32) - lowest) * lengths + (quint32(lines[i].key) - shortest);
            largest = std::max(largest, lines[i].key);
        }
    } else {
        largest = ~quint64(0);
    }
    int bits = 0;
    while (bits < 64 && (largest >> bits) != 0) {
        ++bits;
    }
    constexpr int MaxDigitBits = 16;
    const int passes = (bits + MaxDigitBits - 1) / MaxDigitBits;
    if (passes == 0) {
        return lines;
    }
    const int digitBits = (bits + passes - 1) / passes;
    const quint64 digitMask = (quint64(1) << digitBits) - 1;
    std::vector<size_t> counts(size_t(passes) << digitBits);
    for (size_t i = 0; i < count; ++i) {
        for (int pass = 0; pass < passes; ++pass) {
            ++counts[(size_t(pass) << digitBits) + ((lines[i].key >> (pass * digitBits)) & digitMask)];
        }
    }
    for (int pass = 0; pass < passes; ++pass) {
        size_t *const buckets = counts.data() + (size_t(pass) << digitBits);
        size_t total = 0;
        for (size_t digit = 0; digit <= digitMask; ++digit) {
            const size_t here = buckets[digit];
            buckets[digit] = total;
            total += here;
        }
        const int shift = pass * digitBits;
        for (size_t i = 0; i < count; ++i) {
            spare[buckets[(lines[i].key >> shift) & digitMask]++] = lines[i];
        }
        std::swap(lines, spare);
    }
    return lines;
}

// Writes all of \a size bytes of \a data to the standard output.
bool writeAll(const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = write(STDOUT_FILENO, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= size_t(written);
    }
    return true;
}

// Writes the lines, each with its newline, gathered into a buffer: the kernel takes a few
// large writes much faster than the same bytes as many small pieces.
bool writeLines(const Line *lines, size_t count, const char *data, size_t size)
{
    constexpr size_t BufferSize = 1 << 16;
    constexpr size_t Ahead = 16;
    const std::unique_ptr<char[]> buffer(new char[BufferSize]);
    size_t used = 0;
    for (const Line *line = lines; line != lines + count; ++line) {
        const size_t start = size_t(line->place >> LengthBits);
        size_t bytes = size_t(line->place & LongLine);
        if (line + Ahead < lines + count) {
            __builtin_prefetch(data + (line[Ahead].place >> LengthBits));
        }
        if (bytes == LongLine) {
            const void *newline = memchr(data + start, '\n', size - start);
            bytes = newline ? size_t(static_cast<const char *>(newline) - data) - start : size - start;
        }
        if (used + bytes + 1 > BufferSize) {
            if (!writeAll(buffer.get(), used)) {
                return false;
            }
            used = 0;
            if (bytes + 1 > BufferSize) {
                if (!writeAll(data + start, bytes) || !writeAll("\n", 1)) {
                    return false;
                }
                continue;
            }
        }
        std::memcpy(buffer.get() + used, data + start, bytes);
        buffer[used + bytes] = '\n';
        used += bytes + 1;
    }
    return writeAll(buffer.get(), used);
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
    // Room for a line in 32 bytes of input: pages are only taken as lines are added.
    LineArray matches(input.size() / 32 + 1024);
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
            matches.append(Line { orderKey(result.score, length), place });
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
    const LineArray spare(matches.size());
    const Line *sorted = radixSort(matches.data(), spare.data(), matches.size());
    if (!writeLines(sorted, matches.size(), data, input.size())) {
        perror("vyfuzzyfilter");
        return 2;
    }
    return matches.isEmpty() ? 1 : 0;
}

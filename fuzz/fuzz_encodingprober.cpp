// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// Feeds arbitrary bytes to every prober type in pieces: never crashes, the answers stay
// within their contract, and a reset prober fed the same bytes at once agrees.
#include <vyencodingprober.h>

#include <QByteArray>
#include <QTextCodec>

#include <cstddef>
#include <cstdint>

namespace
{
void check(const VyEncodingProber &prober)
{
    const float confidence = prober.confidence();
    if (confidence < 0 || confidence > 1) {
        __builtin_trap();
    }
    const bool found = prober.state() == VyEncodingProber::FoundIt;
    if (found != !prober.encoding().isEmpty() || (found && !QTextCodec::codecForName(prober.encoding()))) {
        __builtin_trap();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    // The first byte picks the type, the second the size of the pieces.
    const auto type = VyEncodingProber::ProberType(data[0] % (VyEncodingProber::WesternEuropean + 1));
    const int piece = 1 + data[1] % 64;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 2), int(size - 2));

    VyEncodingProber prober(type);
    for (int at = 0; at < bytes.size(); at += piece) {
        prober.feed(bytes.mid(at, piece));
        check(prober);
    }
    const QByteArray pieces = prober.encoding();
    prober.reset();
    prober.feed(bytes);
    check(prober);
    // Small inputs are judged anew after every piece, so both ways see the same bytes.
    if (bytes.size() <= 4096 && prober.encoding() != pieces) {
        __builtin_trap();
    }
    return 0;
}

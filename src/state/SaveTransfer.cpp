// Save export and import texts.
#include "state/SaveTransfer.h"

#include "state/GameStats.h"
#include "state/SaveCodec.h"
#include "state/SaveFile.h"
#include "state/StatsFile.h"

#include <zlib.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace mg {
namespace {

// The trailing dash belongs to the prefix, so what follows it in Decode starts directly with the
// version number.
constexpr std::string_view kPrefix = "MGSAVE-";
// Compared with the size the text declares, before Decode allocates a buffer of that size.
constexpr size_t kLargestSave = 256u << 20;  // far beyond any real save; refuses absurd sizes
// The dash is not in this alphabet, so Decode can split the text at dashes without hitting one
// inside the Base64 part.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64(const std::vector<unsigned char>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Packs three bytes into 24 bits, with zeros for bytes past the end. The single byte 0x4D
        // gives 0x4D0000, whose first two six-bit groups are 19 and 16, so the output is "TQ==".
        const uint32_t n = (uint32_t{bytes[i]} << 16) | (i + 1 < bytes.size() ? uint32_t{bytes[i + 1]} << 8 : 0) |
                           (i + 2 < bytes.size() ? uint32_t{bytes[i + 2]} : 0);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
    }
    return out;
}

// The inverse of Base64. Gives nothing for a length that is not a multiple of four, a character
// outside the alphabet or a misplaced '='; an empty text gives an empty vector.
std::optional<std::vector<unsigned char>> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::array<int, 256> value{};
    value.fill(-1);
    for (int i = 0; i < 64; ++i) value[static_cast<unsigned char>(kAlphabet[i])] = i;
    std::vector<unsigned char> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t n = 0;
        int pad = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding only at the very end, and only in the last two places.
            if (c == '=' && i + 4 == text.size() && k >= 2 && (k == 3 || text[i + 3] == '=')) {
                ++pad;
                // Padding still shifts in six zero bits, so the real bytes end up in the same
                // positions as in a full group.
                n <<= 6;
                continue;
            }
            const int v = value[static_cast<unsigned char>(c)];
            // '=' has no entry in the table, so one that failed the padding test above is refused
            // here like any foreign character.
            if (v < 0 || pad > 0) return std::nullopt;
            n = (n << 6) | static_cast<uint32_t>(v);
        }
        // For "TQ==" n is 0x4D0000 and pad is 2, so only this first byte is written. Each cast
        // keeps the low eight bits.
        out.push_back(static_cast<unsigned char>(n >> 16));
        if (pad < 2) out.push_back(static_cast<unsigned char>(n >> 8));
        if (pad < 1) out.push_back(static_cast<unsigned char>(n));
    }
    return out;
}

uint32_t Crc(std::string_view text) {
    return static_cast<uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

// from_chars stops quietly at the first character it cannot use, so the end is compared too: "12x"
// is refused. `out` may already have been changed when this returns false.
template <typename T>
bool ParseWhole(std::string_view text, T& out, int base = 10) {
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, out, base);
    return !text.empty() && ec == std::errc() && p == end;
}

}  // namespace

std::string SaveTransfer::Export(const Contents& contents) {
    // The save's JSON never holds a raw line break (the writer escapes them), so one splits
    // the two documents.
    const std::string payload = contents.save + "\n" + contents.stats;
    // compressBound gives the worst-case size, so the buffer is large enough for any payload.
    // `size` goes into compress2 as the capacity and comes back as the length used, hence the
    // resize below.
    uLongf size = compressBound(static_cast<uLong>(payload.size()));
    std::vector<unsigned char> packed(size);
    if (compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(payload.data()),
                  static_cast<uLong>(payload.size()), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("zlib could not compress the save");
    }
    packed.resize(size);
    // The uncompressed size travels with the data because Decode needs it to allocate its output
    // buffer. The checksum is taken over this whole body, so it covers the version and size as
    // well.
    const std::string body =
        std::to_string(kVersion) + "-" + std::to_string(payload.size()) + "-" + Base64(packed);
    char crc[9];
    // Zero-padded to eight digits, as Decode accepts no other length; the ninth char of the buffer
    // holds the terminator.
    std::snprintf(crc, sizeof crc, "%08x", Crc(body));
    return std::string(kPrefix) + body + "-" + crc;
}

std::optional<SaveTransfer::Contents> SaveTransfer::Decode(std::string_view text, std::string& reason) {
    // What a paste adds around the text is not part of it.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\r')) text.remove_prefix(1);
    if (text.substr(0, kPrefix.size()) != kPrefix) {
        reason = "这不是斗鼠帮的存档导出文本";
        return std::nullopt;
    }
    const std::string_view rest = text.substr(kPrefix.size());
    const size_t versionEnd = rest.find('-');
    int version = 0;
    if (versionEnd == std::string_view::npos || !ParseWhole(rest.substr(0, versionEnd), version)) {
        reason = "文本不完整：缺少格式版本";
        return std::nullopt;
    }
    // The version is judged before the checksum, so a text from a newer format gets its own
    // message even if the rest is laid out differently.
    if (version > kVersion) {
        reason = "文本来自更新版本的游戏（格式 " + std::to_string(version) + "），请先更新游戏";
        return std::nullopt;
    }
    if (version != kVersion) {
        reason = "未知的格式版本 " + std::to_string(version);
        return std::nullopt;
    }
    const size_t crcStart = rest.rfind('-');
    uint32_t crc = 0;
    // When the dash after the version is the only one, rfind finds that same dash and there is no
    // checksum field. Refusing this case also guarantees that the body reaches past versionEnd,
    // which the substr below relies on.
    if (crcStart == versionEnd || rest.size() - crcStart - 1 != 8 || !ParseWhole(rest.substr(crcStart + 1), crc, 16)) {
        reason = "文本不完整：缺少校验和（可能只复制了一部分）";
        return std::nullopt;
    }
    const std::string_view body = rest.substr(0, crcStart);
    if (Crc(body) != crc) {
        reason = "校验和不符：文本在复制中被改动或截断";
        return std::nullopt;
    }
    const std::string_view afterVersion = body.substr(versionEnd + 1);
    const size_t sizeEnd = afterVersion.find('-');
    size_t size = 0;
    std::optional<std::vector<unsigned char>> packed;
    // If the size is missing or malformed, `packed` stays empty and the check below reports it
    // together with bad Base64.
    if (sizeEnd != std::string_view::npos && ParseWhole(afterVersion.substr(0, sizeEnd), size)) {
        packed = FromBase64(afterVersion.substr(sizeEnd + 1));
    }
    if (!packed || size > kLargestSave) {
        reason = "文本内容已损坏";
        return std::nullopt;
    }
    std::string payload(size, '\0');
    uLongf got = static_cast<uLongf>(size);
    // `got` is the capacity on the way in and the byte count on the way out. Data that unpacks to
    // more than the declared size makes uncompress fail; data that unpacks to less returns Z_OK
    // and is caught by comparing the sizes.
    if (uncompress(reinterpret_cast<Bytef*>(payload.data()), &got, packed->data(), static_cast<uLong>(packed->size())) !=
            Z_OK ||
        got != size) {
        reason = "文本内容已损坏：无法解压";
        return std::nullopt;
    }
    // Splits at the first line break, the one Export put in. Without a break the whole payload is
    // the save and the statistics stay empty.
    const size_t split = payload.find('\n');
    Contents contents;
    contents.save = payload.substr(0, split);
    if (split != std::string::npos) contents.stats = payload.substr(split + 1);
    return contents;
}

// Both documents are decoded in full before the disk is touched, so a refusal up to that point
// leaves the current files as they were. Keep new checks above the copy and the write.
SaveTransfer::ImportResult SaveTransfer::Import(std::string_view text, SaveFile& save, StatsFile& stats,
                                                const RecordFactory* seeds) {
    ImportResult result;
    const std::optional<Contents> contents = Decode(text, result.reason);
    if (!contents) return result;
    std::string error;
    const std::optional<PlayerData> player = save.Decode(contents->save, seeds, error);
    if (!player) {
        result.reason = "存档内容无法读取：" + error;
        return result;
    }
    GameStats imported;
    // Empty statistics are legal and skip both this check and the write at the end, so the
    // player's present statistics remain.
    if (!contents->stats.empty() && !StatsFile::Decode(contents->stats, imported, error)) {
        result.reason = "统计数据无法读取：" + error;
        return result;
    }
    std::error_code ec;
    // The error_code overload reports trouble through `ec` instead of throwing. With no save on
    // disk there is nothing to keep, and keptAt stays empty.
    if (std::filesystem::exists(save.Path(), ec)) {
        result.keptAt = save.KeepCopy("import");
        // An empty path means no copy was made, and the import stops here rather than overwrite
        // the only save.
        if (result.keptAt.empty()) {
            result.reason = "无法保留当前存档的副本，未导入";
            return result;
        }
    }
    // The repaired player is written, so the save on disk holds only sound values.
    if (!save.WriteText(SaveCodec::Write(*player), &error)) {
        result.reason = "存档写入失败：" + error;
        return result;
    }
    if (!contents->stats.empty() && !stats.WriteText(StatsFile::Encode(imported), &error)) {
        result.reason = "存档已导入，但统计数据写入失败：" + error;
        // The save has already been replaced by now, so the import counts as done although
        // `reason` is filled in. A caller that wants to show this message must look at `reason`
        // even when `ok` is true.
        result.ok = true;
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace mg

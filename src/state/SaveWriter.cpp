// Scalar members of the save format.
#include "state/SaveWriter.h"

#include "host/JsonWriter.h"

#include <algorithm>

namespace mg {

namespace {
// Saves of one run have about the same size; starting at the last one's size spares the
// doublings (and their copies) on every save.
thread_local size_t lastTextSize = 0;
}  // namespace

std::string SaveWriter::Take() {
    lastTextSize = std::max(lastTextSize, pos_);
    out_.resize(pos_);
    pos_ = 0;
    return std::move(out_);
}

char* SaveWriter::Grow(size_t n) {
    const size_t first = out_.empty() ? lastTextSize + lastTextSize / 8 : 0;
    out_.resize(std::max({out_.size() * 2, pos_ + n + 4096, first}));
    return out_.data() + pos_;
}

void SaveWriter::Write(float value) { Append(host::JsonWriter::FormatFloat(value)); }

void SaveWriter::Write(double value) { Append(host::JsonWriter::FormatDouble(value)); }

void SaveWriter::Write(const std::string& value) {
    const bool plain = std::none_of(value.begin(), value.end(), [](char c) {
        return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
    });
    if (plain) {
        Append('"');
        Append(value);
        Append('"');
    } else {
        std::string escaped;
        host::JsonWriter::AppendEscaped(escaped, value);
        Append(escaped);
    }
}

}  // namespace mg

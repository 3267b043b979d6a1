#include "app/BotProgress.h"

#include "app/BotPolicy.h"

namespace mg::app {

namespace {
// Money counts as progress this long after a red cost was last seen.
constexpr double kSavingFor = 1800.0;

std::string Parent(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}
}  // namespace

bool BotProgress::Raise(const std::string& sign, double value) {
    const auto it = best_.find(sign);
    if (it != best_.end() && value <= it->second) return false;
    const bool first = it == best_.end();
    best_[sign] = value;
    last_ = sign + "=" + std::to_string(static_cast<long long>(value));
    // A sign seen for the first time is only its starting point, unless it starts above zero
    // on a screen that shows achievements (a won level, a level bought).
    return !first || value > 0;
}

bool BotProgress::Observe(const BotView& view, double now) {
    bool forward = false;
    int won = 0;
    for (const SeenNode& n : view.Nodes()) {
        if (n.red) shortSeenAt_ = now;
        if (n.text.empty()) continue;
        if (n.text == "已通关") {
            ++won;
            continue;
        }
        // "<name>  Lv.3/10", or a row's level on its own node beside the row's name.
        if (const size_t lv = n.text.find("Lv."); lv != std::string::npos) {
            if (const auto level = ReadAmount(n.text.substr(lv + 3))) {
                std::string name = n.text.substr(0, lv);
                while (!name.empty() && name.back() == ' ') name.pop_back();
                if (name.empty()) name = view.TextAt(Parent(n.path) + "/Name");
                forward |= Raise("Lv " + name, *level);
            }
            continue;
        }
        // A soldier row's "储备 R   上阵 T".
        if (n.name == "Count" && n.text.starts_with("储备")) {
            const auto counts = ReadAmounts(n.text);
            double total = 0;
            for (double c : counts) total += c;
            forward |= Raise("soldiers " + view.TextAt(Parent(n.path) + "/Name"), total);
            continue;
        }
        if (const size_t team = n.text.find("已上阵"); team != std::string::npos) {
            const auto counts = ReadAmounts(n.text.substr(team));
            if (counts.size() >= 2) {
                forward |= Raise("team", counts[0]);
                forward |= Raise("team places", counts[1]);
            }
        }
    }
    if (won > 0) forward |= Raise("won levels", won);
    byPlay_ = forward;
    if (const SeenNode* bar = view.Named("ResourceBar")) {
        for (const char* currency : {"Diamond", "Fame", "Money"}) {
            const auto amount = ReadAmount(view.TextAt(bar->path + "/" + currency + "/Text"));
            if (!amount) continue;
            const bool counts = std::string(currency) != "Money" || now - shortSeenAt_ <= kSavingFor;
            const bool raised = Raise(currency, *amount);
            forward |= raised && counts;
            if (std::string(currency) != "Money") byPlay_ |= raised;
        }
    }
    return forward;
}

std::string BotProgress::Signs() const {
    std::string out;
    for (const auto& [sign, value] : best_) {
        if (value <= 0) continue;
        if (!out.empty()) out += "; ";
        out += sign + "=" + std::to_string(static_cast<long long>(value));
    }
    return out;
}

}  // namespace mg::app

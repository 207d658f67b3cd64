#pragma once

#include <map>
#include <string>
#include <vector>

namespace orvello {

// What the program keeps from one run to the next, by key: the language
// last chosen, the recent designs, the last folder of each dialog, the
// window's size. A key never set reads as empty.
class Settings {
public:
    virtual ~Settings() = default;
    [[nodiscard]] virtual std::string text(const std::string& key) const = 0;
    virtual void setText(const std::string& key, const std::string& value) = 0;
    [[nodiscard]] virtual std::vector<std::string> list(const std::string& key) const = 0;
    virtual void setList(const std::string& key, const std::vector<std::string>& values) = 0;
};

// Settings kept for this run only.
class RunSettings final : public Settings {
public:
    [[nodiscard]] std::string text(const std::string& key) const override {
        const auto found = texts_.find(key);
        return found == texts_.end() ? std::string() : found->second;
    }
    void setText(const std::string& key, const std::string& value) override { texts_[key] = value; }
    [[nodiscard]] std::vector<std::string> list(const std::string& key) const override {
        const auto found = lists_.find(key);
        return found == lists_.end() ? std::vector<std::string>() : found->second;
    }
    void setList(const std::string& key, const std::vector<std::string>& values) override {
        lists_[key] = values;
    }

private:
    std::map<std::string, std::string> texts_;
    std::map<std::string, std::vector<std::string>> lists_;
};

} // namespace orvello

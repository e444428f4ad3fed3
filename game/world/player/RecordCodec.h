#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FieldReader.h"

// Reads an authored record ({"key": value, ...}) member by member, each key
// with its member's own codec; unknown keys fail the load like unknown
// fields do, and keys left out keep the record's defaults.
template <class R>
class RecordCodec {
public:
    explicit RecordCodec(std::string what) : what_(std::move(what)) {}

    template <class F>
    RecordCodec& member(const std::string& key, F R::*field)
    {
        members_.emplace_back(key,
                              [field](R& target, const engine::Json& value, engine::FieldReader& reader) {
                                  engine::FieldCodec<F>::assign(target.*field, value, reader);
                              });
        return *this;
    }

    void assign(R& target, const engine::Json& value, engine::FieldReader& reader) const
    {
        if (!value.is_object()) {
            reader.fail(what_ + " is an object of its fields");
        }
        for (const auto& [key, item] : value.items()) {
            bool known = false;
            for (const auto& [name, read] : members_) {
                if (name == key) {
                    read(target, item, reader);
                    known = true;
                    break;
                }
            }
            if (!known) {
                reader.fail("unknown key \"" + key + "\" in " + what_);
            }
        }
    }

private:
    using Reader = std::function<void(R&, const engine::Json&, engine::FieldReader&)>;
    std::string what_;
    std::vector<std::pair<std::string, Reader>> members_;
};

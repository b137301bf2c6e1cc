#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace vesk {

/// A row of card records, which its owner may share with a view so that both see every change. Sharing is always
/// asked for by handing a record over: a copy of the row has records of its own.
template <typename Card>
class CCardRecords {
public:
    using Record = std::shared_ptr<Card>;

    /// So many empty cards.
    explicit CCardRecords(int count = 0)
    {
        while (size() < count)
            list.push_back(std::make_shared<Card>());
    }

    CCardRecords(const CCardRecords& other)
    {
        for (const Record& record : other.list)
            list.push_back(std::make_shared<Card>(*record));
    }

    CCardRecords(CCardRecords&&) noexcept = default;
    ~CCardRecords() = default;

    CCardRecords& operator=(CCardRecords other) noexcept
    {
        list = std::move(other.list);
        return *this;
    }

    int size() const { return static_cast<int>(list.size()); }
    bool holds(int index) const { return index >= 0 && index < size(); }

    /// Null outside the row.
    Record peek(int index) const { return holds(index) ? list[index] : nullptr; }

    std::vector<Record> list; ///< none of them null
};

} // namespace vesk

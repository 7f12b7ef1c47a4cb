/*
 * Keeps one factory per reader kind and supplies the empty ClearNumber for readers that hold no
 * number.
 */
#include "till/forecourt/driverkit/tagreader.h"

namespace qem::till::forecourt::driverkit {

pacing::Task<> TagReader::ClearNumber(int)
{
    co_return;
}

TagReaderRegistry& TagReaderRegistry::addReader(TagReaderKind kind, TagReaderFactory factory)
{
    // Registering a kind again replaces its factory.
    factories_.insert_or_assign(kind, std::move(factory));
    return *this;
}

const TagReaderFactory* TagReaderRegistry::factory(TagReaderKind kind) const
{
    const auto found = factories_.find(kind);
    return found == factories_.end() ? nullptr : &found->second;
}

}  // namespace qem::till::forecourt::driverkit

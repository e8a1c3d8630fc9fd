#include "src/net/codec_table_builder.h"
#include "src/net/reply_union.h"

// One part of the reply union's members: their codecs, and their walk for the
// codec table, which registers the same codecs.
namespace MessagePack {

template struct UnionPart<Shared::ActionResultBase, 3>;
template struct WalkUnionPart<Shared::ActionResultBase, 3>;

}  // namespace MessagePack

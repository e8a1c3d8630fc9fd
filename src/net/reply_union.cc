#include "src/net/reply_union.h"

#include "src/net/codec_table_builder.h"

// The reply unions' dispatch by key and by type, and the notification union's
// member codecs with their walk for the codec table.
namespace MessagePack {

template struct UnionFormatter<Shared::ActionResultBase>;
template struct UnionFormatter<Shared::ActionNoti>;
template struct UnionPart<Shared::ActionNoti, 0>;
template struct WalkUnionPart<Shared::ActionNoti, 0>;

}  // namespace MessagePack

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/date_time.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/renderer.h"
#include "platform/engine/transform.h"
#include "src/data/fish_synthetic_local_table.h"
#include "src/core/ordered_dictionary.h"
#include "src/net/messages/fishing_records.h"

namespace zarvo::vrell::Ui::Common {

// The eyebrow variant a fish's eye_type row names.
enum class EyeBlow_Type : std::int32_t {
  none_Eyelibs = 0,
  Harf_Eyelibs = 1,
  Two_Eyelibs = 2,
  Under_Eyelibs = 3,
  Upper_Eyelibs = 4,
};

// The lip variant a fish's lip_type row names.
enum class Lips_Type : std::int32_t {
  NFT_Character_Lips_1_1 = 0,
  NFT_Character_Lips_2_1 = 1,
  NFT_Character_Lips_3_1 = 2,
};

// Dresses the 3D figure of one synthetic fish: re-textures the fixed rig
// (body, eye, background, the eyebrow and lip variants) and creates the
// leg, cloth and accessory models that the parts table names. Building a
// fish first destroys the previous fish's models, so they never pile up.
class FishSynthetic3D : public engine::Component {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.Ui.Common.FishSynthetic3D";
  static constexpr std::string_view _STRING_NONE_OBJECT = "None_Object";
  static constexpr std::string_view _STRING_MAIN_TEXTURE = "_MainTex";
  static constexpr std::string_view _STRING_SUB_TEXTURE = "_DetailAlbedoMap";
  static constexpr std::size_t kEyeBlows = 5;
  static constexpr std::size_t kLips = 3;

  // The rig under parent: "_trans_Body" with the body, eye, background,
  // eyebrow and lip pieces, each a renderer of its own material.
  static FishSynthetic3D& Build(engine::GameObject& parent);

  static EyeBlow_Type GetEyeBlowType(std::string_view name);
  static Lips_Type GetLipType(std::string_view name);

  void SetFishDatas(const Shared::SyntheticFish_Data& fish);
  std::uint32_t GetFishId() const { return _fish_Data ? _fish_Data->fish_id : 0; }
  engine::DateTime GetFishDate() const { return _fish_Data ? _fish_Data->reg_date : engine::DateTime(); }
  const Shared::SyntheticFish_Data* GetSyntheticFishData() const { return _fish_Data ? &*_fish_Data : nullptr; }
  void DestroyObjectList();
  void ClearBody();
  void CloseLayer();

  const std::vector<engine::Handle<engine::GameObject>>& createdModels() const { return _obj_List; }

  engine::Handle<engine::Transform> _trans_Body;
  engine::Handle<engine::Renderer> _obj_Body, _obj_Eye, _obj_Bg;
  std::array<engine::Handle<engine::Renderer>, kEyeBlows> _objs_EyeBlow;
  std::array<engine::Handle<engine::Renderer>, kLips> _objs_Lip;

 private:
  // The part's row; none for a number the table lacks, which then leaves
  // its piece as it is.
  const Data::FishSyntheticLocalTable* Row(std::uint16_t part) const;
  static void SetTexture(engine::Renderer* piece, const std::string& texture, bool clearDetail = true);
  void CreatePart(const Data::FishSyntheticLocalTable* row);

  std::optional<Shared::SyntheticFish_Data> _fish_Data;
  std::vector<engine::Handle<engine::GameObject>> _obj_List;
  const Data::OrderedDictionary<std::int64_t, Data::FishSyntheticLocalTable>* local_table = nullptr;
};

}  // namespace zarvo::vrell::Ui::Common

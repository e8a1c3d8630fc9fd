/*
 * Turns a fish's part numbers into a dressed figure. Build makes the fixed rig once; SetFishDatas
 * then looks each part up in the table, switches the eyebrow and lip variants, changes textures
 * and creates the extra models. Those models are tracked in _obj_List, which is emptied before the
 * next fish is dressed and when the figure is cleared or closed. The table pointer is fetched on
 * first use and dropped by CloseLayer, so a closed figure can be dressed again.
 */
#include "src/fishing/fish_synthetic_3d.h"

#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/material.h"
#include "src/core/game_resource_manager.h"
#include "src/data/table_mgr.h"

namespace zarvo::vrell::Ui::Common {

namespace {

// Each piece gets a new material of its own, so setting a texture on one does not change the
// others.
engine::Renderer& Piece(engine::Transform& parent, const std::string& name) {
  engine::GameObject& object = engine::GameObject::Create(name, &parent);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.set_sharedMaterial(std::make_shared<engine::Material>("M_" + name));
  return renderer;
}

}  // namespace

FishSynthetic3D& FishSynthetic3D::Build(engine::GameObject& parent) {
  engine::GameObject& root = engine::GameObject::Create("_synthetic3D", &parent.transform());
  auto& figure = root.AddComponent<FishSynthetic3D>();
  engine::GameObject& body = engine::GameObject::Create("_trans_Body", &root.transform());
  figure._trans_Body = &body.transform();
  figure._obj_Body = &Piece(body.transform(), "_obj_Body");
  figure._obj_Eye = &Piece(body.transform(), "_obj_Eye");
  // The background hangs from the root, not from _trans_Body, so moving or turning the body leaves
  // it in place.
  figure._obj_Bg = &Piece(root.transform(), "_obj_Bg");
  // The order must match EyeBlow_Type, because SetFishDatas uses the enum's value as the index:
  // Two_Eyelibs is 2 and must stand third.
  static constexpr const char* kEyeBlowNames[kEyeBlows] = {"none_Eyelibs", "Harf_Eyelibs", "Two_Eyelibs",
                                                           "Under_Eyelibs", "Upper_Eyelibs"};
  for (std::size_t i = 0; i < kEyeBlows; ++i) figure._objs_EyeBlow[i] = &Piece(body.transform(), kEyeBlowNames[i]);
  // Index 0 becomes "NFT_Character_Lips_1_1", in step with Lips_Type, whose values index this
  // array.
  for (std::size_t i = 0; i < kLips; ++i) {
    figure._objs_Lip[i] = &Piece(body.transform(), "NFT_Character_Lips_" + std::to_string(i + 1) + "_1");
  }
  return figure;
}

// A name not listed here, or the empty text of a part without a row, falls back to none_Eyelibs,
// so the result is a valid index.
EyeBlow_Type FishSynthetic3D::GetEyeBlowType(std::string_view name) {
  if (name == "Harf_Eyelibs") return EyeBlow_Type::Harf_Eyelibs;
  if (name == "Two_Eyelibs") return EyeBlow_Type::Two_Eyelibs;
  if (name == "Under_Eyelibs") return EyeBlow_Type::Under_Eyelibs;
  if (name == "Upper_Eyelibs") return EyeBlow_Type::Upper_Eyelibs;
  return EyeBlow_Type::none_Eyelibs;
}

// The table's names end in "_pref", unlike the rig's piece names. Any other text gives the first
// lips, so one lip variant is always chosen.
Lips_Type FishSynthetic3D::GetLipType(std::string_view name) {
  if (name == "NFT_Character_Lips_2_1_pref") return Lips_Type::NFT_Character_Lips_2_1;
  if (name == "NFT_Character_Lips_3_1_pref") return Lips_Type::NFT_Character_Lips_3_1;
  return Lips_Type::NFT_Character_Lips_1_1;
}

const Data::FishSyntheticLocalTable* FishSynthetic3D::Row(std::uint16_t part) const {
  if (local_table == nullptr) return nullptr;
  const auto it = local_table->find(part);
  return it == local_table->end() ? nullptr : &it->second;
}

// The detail texture is cleared by default, leaving the main texture alone on the piece; the
// background is the caller that keeps its own.
void FishSynthetic3D::SetTexture(engine::Renderer* piece, const std::string& texture, bool clearDetail) {
  if (piece == nullptr) return;
  const std::shared_ptr<engine::Material> material = piece->material();
  if (!material) return;
  material->SetTexture(_STRING_MAIN_TEXTURE, Util::GameResourceManager::Instance().GetTextureDirect(texture));
  if (clearDetail) material->SetTexture(_STRING_SUB_TEXTURE, nullptr);
}

void FishSynthetic3D::SetFishDatas(const Shared::SyntheticFish_Data& fish) {
  if (local_table == nullptr) local_table = &Table::TableMgr::Instance().fish_synthetic_local_table;
  // The old models go first, since the parts created below are added to the same list.
  DestroyObjectList();
  _fish_Data = fish;

  const auto text = [&](std::uint16_t part) -> std::string {
    const Data::FishSyntheticLocalTable* row = Row(part);
    return row ? row->value1 : std::string();
  };
  // The variant is worked out before the loop, as its index also picks the piece that takes the
  // body colour below.
  const auto eyeBlow = static_cast<std::size_t>(GetEyeBlowType(text(fish.eye_type)));
  for (std::size_t i = 0; i < kEyeBlows; ++i) {
    if (_objs_EyeBlow[i]) _objs_EyeBlow[i]->gameObject().SetActive(i == eyeBlow);
  }
  // A part the table lacks leaves its piece as last dressed.
  if (Row(fish.bg_color)) SetTexture(_obj_Bg.get(), text(fish.bg_color), false);
  if (Row(fish.eye)) SetTexture(_obj_Eye.get(), text(fish.eye));
  if (Row(fish.body_color)) {
    SetTexture(_obj_Body.get(), text(fish.body_color));
    // The eyebrows take the body colour.
    if (eyeBlow != 0) SetTexture(_objs_EyeBlow[eyeBlow].get(), text(fish.body_color));
  }
  const auto lip = static_cast<std::size_t>(GetLipType(text(fish.lip_type)));
  for (std::size_t i = 0; i < kLips; ++i) {
    if (_objs_Lip[i]) _objs_Lip[i]->gameObject().SetActive(i == lip);
  }
  // Only the chosen lips are textured; the other variants were hidden just above.
  if (Row(fish.lip)) SetTexture(_objs_Lip[lip].get(), text(fish.lip));

  CreatePart(Row(fish.leg));
  CreatePart(Row(fish.cloth));
  for (const std::uint16_t accessory : {fish.accessory1, fish.accessory2}) {
    const Data::FishSyntheticLocalTable* row = Row(accessory);
    // A row named None_Object stands for an empty accessory slot, so no model is asked for.
    if (row && row->value1 != _STRING_NONE_OBJECT) CreatePart(row);
  }
}

// In a part's row value1 names the model and value2 its texture. A missing row, or a model that
// cannot be created, adds nothing to the figure.
void FishSynthetic3D::CreatePart(const Data::FishSyntheticLocalTable* row) {
  if (row == nullptr || !_trans_Body) return;
  engine::GameObject* model = Util::GameResourceManager::Instance().CreateObject(row->value1);
  if (model == nullptr) return;
  // Listed as soon as it exists, so that DestroyObjectList can find it later.
  _obj_List.emplace_back(model);
  model->transform().SetParent(_trans_Body.get(), false);
  // Every part model takes the eye's placement.
  if (_obj_Eye) {
    const engine::Transform& eye = _obj_Eye->transform();
    model->transform().set_localScale(eye.localScale());
    model->transform().set_localRotation(eye.localRotation());
    model->transform().set_localPosition(eye.localPosition());
  }
  // A model without a renderer passes null here, which SetTexture ignores.
  SetTexture(model->GetComponentInChildren<engine::Renderer>(), row->value2);
}

void FishSynthetic3D::DestroyObjectList() {
  for (engine::Handle<engine::GameObject>& model : _obj_List) {
    // Removed at once, so the old models do not share the figure with the new ones. A handle whose
    // model is already gone is skipped.
    if (model) engine::Engine::Current().DestroyImmediate(*model);
  }
  _obj_List.clear();
}

// Takes off the created models but keeps _fish_Data, so GetFishId still answers with the last
// fish; the rig's own textures stay too.
void FishSynthetic3D::ClearBody() {
  if (local_table == nullptr) local_table = &Table::TableMgr::Instance().fish_synthetic_local_table;
  DestroyObjectList();
}

// Forgets the fish as well: afterwards GetFishId gives 0 and GetSyntheticFishData null until
// SetFishDatas runs again.
void FishSynthetic3D::CloseLayer() {
  local_table = nullptr;
  _fish_Data.reset();
  DestroyObjectList();
}

}  // namespace zarvo::vrell::Ui::Common

#pragma once

namespace zarvo::vrell::GameManager {

// The quest-men road: the dialogue box and quiz screens the UI root opens by
// type, the quest-men's figures, and what the world and the player data call
// of the quest feature. Assembled once, after the world.
struct QuestAssembly {
  // The figures "QuestMan_1" to "QuestMan_<kQuestManModels>", each with the
  // trigger volume of its quest-man number.
  static constexpr int kQuestManModels = 3;
  static void Assemble();
};

}  // namespace zarvo::vrell::GameManager

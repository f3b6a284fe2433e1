#pragma once
// Codes shared by the battle pieces and the battle scene: a piece's kind (b2Sprite::type),
// its state (b2Sprite::mode) and the tags of the effect overlays on an insect.
// The fields hold plain ints, so these are unscoped enums that compare with them directly.
// The match state (BattleState) lives in GameScene.h.

// A piece's kind.
enum SpriteType {
    TypePlayer = 0,
    TypeEnemy = 1,
    TypeBrokenWall = 2,
    TypeHardObstacle = 3,
    // Raises an insect's mass level on contact; no piece is created with it.
    TypeMassItem = 4,
    TypeBreakableWall = 5,
    TypeBomb = 6,
    TypeCoin = 7,
    TypeMassDownPickup = 8,
    TypeFreezingPickup = 9,
    TypeAddMassPickup = 11,
    TypeSilencePickup = 13,
    TypeSupersonicPickup = 14,
    TypeSlimePickup = 15,
    TypeBombPickup = 16,
    TypeReactionPickup = 17,
    TypeStonePickup = 18,
};

// A piece's state. No piece takes the codes 2, 4 and 13.
enum SpriteMode {
    ModeStand = 0,
    // Enemy turning toward a target.
    ModeIdle = 1,
    // Enemy charging the player.
    ModeAttack = 3,
    ModeDizzy = 5,
    ModeFrozen = 6,
    // The piece asks the battle scene to remove it after the physics step.
    ModeFinished = 7,
    // Set by the battle scene just before it destroys the piece.
    ModeRemoved = 8,
    // Enemy running to its target point.
    ModeNavigate = 9,
    ModeSilenced = 10,
    ModeSlimed = 11,
    ModeStoned = 12,
    ModeSupersonic = 14,
};

// Tags (and, in `result`, z-orders) of the overlays in an insect's two containers.
enum OverlayTag {
    // Power circle in `result`.
    TagPowerCircle = 699,
    // Storm animation in `result`.
    TagStorm = 799,
    // Dizzy animation in `topResult`.
    TagDizzy = 899,
    // Ice picture in `topResult`.
    TagFreezing = 999,
    // Once-played skill looks and the slime coat in `result`.
    TagDefyCircle = 8888,
    // Float animation in `result`.
    TagFloat = 88881,
};

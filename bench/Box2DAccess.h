#pragma once
// Box2D 2.4 keeps a body's sweep, forces and sleep timer, a contact's flags, a broad phase's
// move buffer and its tree's leaves to itself, and no setter reaches them without moving
// proxies. The floor must hold the game world's exact state, so it reaches these members
// through explicit template instantiation, the one place where C++ does not check access.

#include <box2d/box2d.h>

namespace bench::box2d {

// `get(Tag{})` yields the member pointer `Tag` names, once `Grant<Tag, &Class::member>` is
// instantiated below.
template <class Tag, typename Tag::type Member>
struct Grant {
    friend typename Tag::type get(Tag) { return Member; }
};

#define IA_BOX2D_MEMBER(Tag, Type, Member) \
    struct Tag {                           \
        using type = Type;                 \
    };                                     \
    Tag::type get(Tag);                    \
    template struct Grant<Tag, Member>

IA_BOX2D_MEMBER(BodyFlags, uint16 b2Body::*, &b2Body::m_flags);
IA_BOX2D_MEMBER(BodyTransform, b2Transform b2Body::*, &b2Body::m_xf);
IA_BOX2D_MEMBER(BodySweep, b2Sweep b2Body::*, &b2Body::m_sweep);
IA_BOX2D_MEMBER(BodyLinearVelocity, b2Vec2 b2Body::*, &b2Body::m_linearVelocity);
IA_BOX2D_MEMBER(BodyAngularVelocity, float b2Body::*, &b2Body::m_angularVelocity);
IA_BOX2D_MEMBER(BodyForce, b2Vec2 b2Body::*, &b2Body::m_force);
IA_BOX2D_MEMBER(BodyTorque, float b2Body::*, &b2Body::m_torque);
IA_BOX2D_MEMBER(BodySleepTime, float b2Body::*, &b2Body::m_sleepTime);
IA_BOX2D_MEMBER(FixtureProxies, b2FixtureProxy* b2Fixture::*, &b2Fixture::m_proxies);
IA_BOX2D_MEMBER(FixtureProxyCount, int32 b2Fixture::*, &b2Fixture::m_proxyCount);
IA_BOX2D_MEMBER(ContactFlags, uint32 b2Contact::*, &b2Contact::m_flags);
IA_BOX2D_MEMBER(ContactToiCount, int32 b2Contact::*, &b2Contact::m_toiCount);
IA_BOX2D_MEMBER(ContactToi, float b2Contact::*, &b2Contact::m_toi);
IA_BOX2D_MEMBER(WorldNewContacts, bool b2World::*, &b2World::m_newContacts);
IA_BOX2D_MEMBER(WorldInvDt0, float b2World::*, &b2World::m_inv_dt0);
IA_BOX2D_MEMBER(WorldContactManager, b2ContactManager b2World::*, &b2World::m_contactManager);
IA_BOX2D_MEMBER(BroadPhaseTree, b2DynamicTree b2BroadPhase::*, &b2BroadPhase::m_tree);
IA_BOX2D_MEMBER(BroadPhaseProxyCount, int32 b2BroadPhase::*, &b2BroadPhase::m_proxyCount);
IA_BOX2D_MEMBER(BroadPhaseMoveBuffer, int32* b2BroadPhase::*, &b2BroadPhase::m_moveBuffer);
IA_BOX2D_MEMBER(BroadPhaseMoveCount, int32 b2BroadPhase::*, &b2BroadPhase::m_moveCount);
IA_BOX2D_MEMBER(BroadPhaseBufferMove, void (b2BroadPhase::*)(int32), &b2BroadPhase::BufferMove);
IA_BOX2D_MEMBER(TreeRoot, int32 b2DynamicTree::*, &b2DynamicTree::m_root);
IA_BOX2D_MEMBER(TreeNodes, b2TreeNode* b2DynamicTree::*, &b2DynamicTree::m_nodes);
IA_BOX2D_MEMBER(TreeNodeCount, int32 b2DynamicTree::*, &b2DynamicTree::m_nodeCount);
IA_BOX2D_MEMBER(TreeNodeCapacity, int32 b2DynamicTree::*, &b2DynamicTree::m_nodeCapacity);
IA_BOX2D_MEMBER(TreeFreeList, int32 b2DynamicTree::*, &b2DynamicTree::m_freeList);
IA_BOX2D_MEMBER(TreeInsertionCount, int32 b2DynamicTree::*, &b2DynamicTree::m_insertionCount);

#undef IA_BOX2D_MEMBER

template <class Tag, class Object>
auto& member(Object& object) {
    return object.*get(Tag{});
}

inline b2ContactManager& contacts(b2World& world) { return member<WorldContactManager>(world); }
inline b2BroadPhase& broadPhase(b2World& world) { return contacts(world).m_broadPhase; }
inline b2DynamicTree& tree(b2World& world) { return member<BroadPhaseTree>(broadPhase(world)); }
/// Proxies waiting in the broad phase's move buffer for the next pair search.
inline int moveCount(b2World& world) { return member<BroadPhaseMoveCount>(broadPhase(world)); }

}  // namespace bench::box2d

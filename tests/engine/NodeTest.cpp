/*
 * Checks the scene tree: drawing order, opacity, transforms, ownership, life cycle, sprites and
 * timed actions. The tests hang nodes under m_scene, let the director draw or step frames, and
 * read the result from the nodes' getters or from the quads a recording renderer kept. drawnIds
 * starts a new recording for each draw, while frames moves the actions forward and drains the
 * pool.
 */
#include <cmath>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

using namespace engine;

namespace {

// The tolerance absorbs the rounding that sines and cosines bring into turned transforms.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class NodeTest : public coretest::CoreTest {
protected:
    // The base class goes first, as m_director comes from it.
    void SetUp() override {
        CoreTest::SetUp();
        m_director->setRenderer(&m_renderer);
    }
    /// A 10x10 coloured square whose red channel names it in the recording.
    LayerColor* square(uint8_t id, Node* parent, int z) {
        LayerColor* layer = LayerColor::create(Color4B(id, 0, 0, 255), 10.f, 10.f);
        parent->addChild(layer, z);
        return layer;
    }
    std::vector<int> drawnIds() {
        // Emptied first, so that the list holds this draw alone; the order of the quads is the
        // order of drawing.
        m_renderer.quads.clear();
        m_director->drawScene();
        std::vector<int> ids;
        for (const auto& q : m_renderer.quads) ids.push_back(q.color.r);
        return ids;
    }
    coretest::RecordingRenderer m_renderer;
};

TEST_F(NodeTest, ChildrenDrawByZThenArrivalAndBelowZeroUnderTheParent) {
    LayerColor* parent = square(1, m_scene, 0);
    LayerColor* two = square(2, parent, 0);
    square(3, parent, -1);
    LayerColor* four = square(4, parent, 0);
    square(5, parent, 2);
    square(6, parent, -5);
    square(7, m_scene, 0);  // a sibling of the parent, drawn over its whole subtree
    // 6 at z -5 and 3 at z -1 come before their parent 1. Then 2 and 4 share z 0 and keep their
    // order of arrival, and 5 follows at z 2.
    EXPECT_EQ(drawnIds(), (std::vector<int>{6, 3, 1, 2, 4, 5, 7}));

    // At z 3 the square 4 passes 5, which stays at z 2. Hiding 2 removes only that square, while
    // hiding the parent below removes its whole subtree.
    four->setLocalZOrder(3);
    two->setVisible(false);
    EXPECT_EQ(drawnIds(), (std::vector<int>{6, 3, 1, 5, 4, 7}));
    parent->setVisible(false);
    EXPECT_EQ(drawnIds(), (std::vector<int>{7}));
}

TEST_F(NodeTest, OpacityMultipliesDownTheTree) {
    LayerColor* parent = square(1, m_scene, 0);
    LayerColor* child = square(2, parent, 0);
    parent->setOpacity(128);
    child->setOpacity(128);
    drawnIds();
    ASSERT_EQ(m_renderer.quads.size(), 2u);
    EXPECT_EQ(m_renderer.quads[0].color.a, 128);
    // 128 * 128 / 255 is about 64.25, kept as 64. The child's own opacity stays 128; only the
    // drawn value is multiplied.
    EXPECT_EQ(m_renderer.quads[1].color.a, 64);
}

TEST_F(NodeTest, TransformsTurnClockwiseAroundTheAnchor) {
    Node* node = Node::create();
    node->setContentSize(Size(100.f, 50.f));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(200.f, 100.f);
    Node* parent = Node::create();
    parent->setPosition(10.f, 20.f);
    parent->addChild(node);

    // Local (50, 25) is the anchor point of the 100x50 node, so it lands on the node's position
    // (200, 100) plus the parent's (10, 20).
    expectNear(node->convertToWorldSpace(Vec2(50.f, 25.f)), Vec2(210.f, 120.f));
    node->setRotation(90.f);
    // The right-hand middle turns clockwise to the bottom middle.
    expectNear(node->convertToWorldSpace(Vec2(100.f, 25.f)), Vec2(210.f, 70.f));
    // The box is in the parent's space, so (10, 20) is not added. Turned by 90 degrees the node
    // covers 50x100 around (200, 100), which puts the corner at (200 - 25, 100 - 50) = (175, 50).
    Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.origin.x, 175.f, 1e-3f);
    EXPECT_NEAR(box.origin.y, 50.f, 1e-3f);
    EXPECT_NEAR(box.size.width, 50.f, 1e-3f);
    EXPECT_NEAR(box.size.height, 100.f, 1e-3f);
    // With unequal scales and a turn the order of the steps matters, so the way back has to undo
    // them in reverse.
    node->setScale(2.f, 0.5f);
    node->setRotation(30.f);
    Vec2 p(12.f, -7.f);
    expectNear(node->convertToNodeSpace(node->convertToWorldSpace(p)), p);
}

TEST_F(NodeTest, OwnershipFollowsParentsAndThePool) {
    // The flag lives in the test and not in the node, because it is read after the node is gone.
    bool destroyed = false;
    struct Watched : Node {
        bool* flag = nullptr;
        ~Watched() override { *flag = true; }
    };
    auto* node = new Watched();
    node->flag = &destroyed;
    node->autorelease();
    node->setTag(5);
    node->setName("five");
    m_scene->addChild(node);
    // One reference is the one from new, which the pool will drop, and the other is the scene's.
    EXPECT_EQ(node->getReferenceCount(), 2u);
    frames(1);
    EXPECT_EQ(node->getReferenceCount(), 1u) << "the pool drains at the end of the frame";
    EXPECT_EQ(m_scene->getChildByTag(5), node);
    EXPECT_EQ(m_scene->getChildByName("five"), node);
    EXPECT_EQ(node->getScene(), m_scene);
    EXPECT_TRUE(node->isRunning());
    // The scene holds the last reference by now, so this call destroys the node and the pointer
    // must not be used after it.
    m_scene->removeChildByTag(5);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
}

TEST_F(NodeTest, LifeCycleReachesTheWholeSubtree) {
    struct Counted : Node {
        int enters = 0, exits = 0;
        // Both overrides still call Node's own version, so counting leaves the normal life cycle
        // in place.
        void onEnter() override { Node::onEnter(), ++enters; }
        void onExit() override { Node::onExit(), ++exits; }
    };
    auto* parent = new Counted();
    auto* child = new Counted();
    parent->autorelease();
    child->autorelease();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    m_scene->addChild(parent);
    EXPECT_TRUE(child->isRunning()) << "a node added to a running scene runs at once";
    EXPECT_EQ(child->enters, 1);
    // This reference keeps the parent, and through it the child, alive after the scene lets go, so
    // that both can still be inspected.
    parent->retain();
    parent->removeFromParentAndCleanup(false);
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->exits, 1);
    parent->release();
}

class SpriteTest : public NodeTest {
protected:
    void SetUp() override {
        NodeTest::SetUp();
        // 8x4 pixels of 4 bytes, all opaque white.
        std::vector<uint8_t> pixels(8 * 4 * 4, 255);
        m_texture = Texture::createFromPixels(8, 4, pixels.data());
        ASSERT_NE(m_texture, nullptr);
    }
    Texture* m_texture = nullptr;
};

TEST_F(SpriteTest, DrawsItsRectangleAroundTheAnchorWithFlipAndTint) {
    Sprite* sprite = Sprite::createWithTexture(m_texture, Rect(2.f, 0.f, 4.f, 2.f));
    EXPECT_EQ(sprite->getContentSize(), Size(4.f, 2.f));
    sprite->setPosition(100.f, 50.f);
    sprite->setColor(Color3B(10, 20, 30));
    sprite->setOpacity(200);
    m_scene->addChild(sprite);
    drawnIds();
    ASSERT_EQ(m_renderer.quads.size(), 1u);
    // The reference is good only until the next drawnIds, which clears the recording; the check
    // after the flip therefore indexes the list again.
    const auto& quad = m_renderer.quads[0];
    EXPECT_TRUE(quad.textured);
    EXPECT_TRUE(quad.source.equals(Rect(2.f, 0.f, 4.f, 2.f)));
    EXPECT_EQ(quad.color, Color4B(10, 20, 30, 200));
    // The 4x2 sprite is centred on (100, 50) and reaches from (98, 49) to (102, 51). Corner 0 is
    // the bottom left and corner 2 the top right.
    expectNear(quad.corners[0], Vec2(98.f, 49.f));
    expectNear(quad.corners[2], Vec2(102.f, 51.f));

    sprite->setFlippedX(true);
    drawnIds();
    // The picture's bottom-left corner is drawn on the right.
    expectNear(m_renderer.quads[0].corners[0], Vec2(102.f, 49.f));
}

TEST_F(SpriteTest, FramesSetTheContentSizeAndTrimmedOffset) {
    SpriteFrame* frame = SpriteFrame::create(m_texture, Rect(0.f, 0.f, 4.f, 2.f), false, Vec2(1.f, 0.f), Size(8.f, 4.f));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    EXPECT_EQ(sprite->getContentSize(), Size(8.f, 4.f));
    sprite->setAnchorPoint(Vec2());
    m_scene->addChild(sprite);
    drawnIds();
    ASSERT_EQ(m_renderer.quads.size(), 1u);
    // Centred in the untrimmed 8x4 box, moved 1 px right.
    expectNear(m_renderer.quads[0].corners[0], Vec2(3.f, 1.f));
    // Centring 4x2 in 8x4 leaves 2 on the left and 1 below, and the offset adds 1 to x. The
    // picture so starts at (3, 1) and ends at (7, 3).
    expectNear(m_renderer.quads[0].corners[2], Vec2(7.f, 3.f));

    // A frame stored on its side keeps its upright size; the renderer is told it is turned.
    sprite->setSpriteFrame(SpriteFrame::create(m_texture, Rect(4.f, 0.f, 3.f, 2.f), true));
    EXPECT_EQ(sprite->getContentSize(), Size(3.f, 2.f));
    drawnIds();
    ASSERT_EQ(m_renderer.quads.size(), 1u);
    EXPECT_TRUE(m_renderer.quads[0].rotated);
    EXPECT_TRUE(m_renderer.quads[0].source.equals(Rect(4.f, 0.f, 3.f, 2.f)));
    expectNear(m_renderer.quads[0].corners[2], Vec2(3.f, 2.f));

    // Setting a texture drops the frame's rectangle and returns to the full 8x4 picture.
    sprite->setTexture(m_texture);
    EXPECT_EQ(sprite->getContentSize(), Size(8.f, 4.f));
    EXPECT_TRUE(sprite->getTextureRect().equals(Rect(0.f, 0.f, 8.f, 4.f)));
}

TEST_F(SpriteTest, AMissingPictureIsOneLogLineAndAnEmptySprite) {
    Sprite* sprite = Sprite::create("no-such-picture.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size());
    EXPECT_EQ(logLinesContaining("no-such-picture.png"), 1);
    m_scene->addChild(sprite);
    EXPECT_TRUE(drawnIds().empty());
    Sprite* framed = Sprite::createWithSpriteFrameName("no-such-frame.png");
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->getContentSize(), Size());
}

TEST_F(SpriteTest, AnimateShowsFrameIFromIDelaysAndRestoresOnlyWhenAsked) {
    std::vector<SpriteFrame*> frames3;
    // The frames are one pixel wide at x 0, 1 and 2, so the texture x serves as the frame's
    // number. The sprite starts at x 7, which is none of them.
    for (int i = 0; i < 3; ++i) frames3.push_back(SpriteFrame::create(m_texture, Rect(float(i), 0.f, 1.f, 1.f)));
    Sprite* sprite = Sprite::createWithTexture(m_texture, Rect(7.f, 0.f, 1.f, 1.f));
    m_scene->addChild(sprite);
    // The RefPtr keeps the animation alive for the later runs, since the pool drains while the
    // frames pass.
    RefPtr<Animation> animation(Animation::create(frames3, 0.1f));
    sprite->runAction(Animate::create(animation.get()));
    std::vector<float> shown;  // texture x of the frame on screen after each frame
    for (int i = 0; i < 20; ++i) {
        frames(1);
        shown.push_back(sprite->getTextureRect().origin.x);
    }
    // 0.1 s is 6 frames: frame 1 from the 6th frame, frame 2 from the 12th; the last one stays.
    std::vector<float> expected(20, 2.f);
    // The index starts at 0, so shown[5] is the 6th frame: 0 to 4 show frame 0, 5 to 10 show frame
    // 1 and the rest frame 2.
    for (int i = 0; i < 5; ++i) expected[i] = 0.f;
    for (int i = 5; i < 11; ++i) expected[i] = 1.f;
    EXPECT_EQ(shown, expected);

    // Three delays of 0.1 s took 18 of the 20 frames, so the first Animate is over and the next
    // one has the sprite to itself.
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation.get()));
    frames(30);
    EXPECT_EQ(sprite->getTextureRect().origin.x, 2.f) << "restores the frame it had when it started";
    // A run started from x 2 ends at 2 with or without restoring, as that is also the last frame.
    // Starting from x 7 tells the two apart.
    sprite->setTextureRect(Rect(7.f, 0.f, 1.f, 1.f));
    sprite->runAction(Animate::create(animation.get()));
    frames(30);
    EXPECT_EQ(sprite->getTextureRect().origin.x, 7.f);
}

TEST_F(NodeTest, IntervalActionsReachTheirEndState) {
    Node* n = Node::create();
    m_scene->addChild(n);
    n->setRotation(350.f);
    n->runAction(Spawn::create({MoveBy::create(1.f, Vec2(30.f, -60.f)), ScaleTo::create(0.5f, 2.f, 3.f, 4.f),
                                RotateTo::create(1.f, 10.f), FadeOut::create(0.5f), TintTo::create(1.f, 0, 128, 255),
                                Blink::create(1.f, 3)}));
    // Thirty frames are 0.5 s: the scaling and the fade are done, while the turn is half way along
    // its 20 degrees from 350 to 10.
    frames(30);
    // Adding 720 keeps the remainder from going negative for a small negative angle. The check
    // accepts both ends of the circle, as rounding may leave the angle on either side of 0.
    float halfWay = std::fmod(n->getRotation() + 720.f, 360.f);
    EXPECT_TRUE(halfWay < 0.1f || halfWay > 359.9f) << "turns the short way, through 0: " << halfWay;
    frames(30);
    expectNear(n->getPosition(), Vec2(30.f, -60.f));
    EXPECT_EQ(n->getScaleX(), 2.f);
    EXPECT_EQ(n->getScaleY(), 3.f);
    EXPECT_EQ(n->getScaleZ(), 4.f);
    EXPECT_FLOAT_EQ(n->getRotation(), 10.f);
    EXPECT_EQ(n->getOpacity(), 0);
    EXPECT_EQ(n->getColor(), Color3B(0, 128, 255));
    EXPECT_TRUE(n->isVisible()) << "blink gives back the visibility it found";
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u) << "a spawn ends with its longest member";

    n->setPosition(0.f, 0.f);
    n->runAction(Sequence::create({JumpBy::create(0.5f, Vec2(100.f, 0.f), 40.f, 1), ScaleBy::create(0.5f, 0.5f),
                                   TintBy::create(0.5f, 200, -200, 0),
                                   EaseExponentialOut::create(MoveTo::create(0.5f, Vec2(7.f, 8.f))),
                                   BezierTo::create(0.5f, BezierConfig{Vec2(50.f, 50.f), Vec2(0.f, 100.f), Vec2(50.f, 100.f)})}));
    // Fifteen frames are 0.25 s, half of the jump that opens the sequence.
    frames(15);
    EXPECT_NEAR(n->getPositionY(), 40.f, 0.5f) << "the top of the jump at half time";
    // Five steps of 0.5 s need 150 frames in all; with the 15 already run this leaves 15 to spare.
    frames(150);
    // The first point of the BezierConfig is where the move ends; the other two only bend its
    // path.
    expectNear(n->getPosition(), Vec2(50.f, 50.f));
    // ScaleBy multiplies the scale it finds: 2 from the spawn above times 0.5 gives 1.
    EXPECT_EQ(n->getScaleX(), 1.f);
    // The tint starts from (0, 128, 255), so green would reach 128 - 200 = -72 and stops at 0.
    EXPECT_EQ(n->getColor(), Color3B(200, 0, 255)) << "tint by clamps at the ends of a channel";
}

}  // namespace

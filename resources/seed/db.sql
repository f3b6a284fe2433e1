-- The seed of the game's database: the fixed tables and the starting progress of a new
-- player. Rows are read in their natural order, so the order of the inserts is data.
-- Every column is declared with the class its reader expects.

CREATE TABLE keyValue (
  key TEXT,
  value TEXT
);
INSERT INTO keyValue (key, value) VALUES
  ('keldor', '500'),
  ('tolvane', '10'),
  ('magnet', '0'),
  ('ankh', '0'),
  ('doubleCoins', '0'),
  ('pearl', '0'),
  ('courseOrder', '1'),
  ('lackGold', 'Not enough gold!'),
  ('lackStone', 'Not enough stones!'),
  ('congratulation', 'Congratulations! You got '),
  ('tanHao', '!'),
  ('fenHao', ':'),
  ('skillAllowInfo', 'Unlocks at insect level xx'),
  ('unActive', 'Locked'),
  ('dot', '.'),
  ('FTip4', 'Well done! Tap Next for the next arena.');

CREATE TABLE skillInfo (
  skillId INTEGER,
  price INTEGER,
  a INTEGER,
  b INTEGER,
  type INTEGER,
  allowLevel INTEGER,
  gotNum INTEGER,
  skillName TEXT,
  desc TEXT,
  png TEXT,
  outSpend INTEGER
);
-- Row k - 1 is skill number k.
INSERT INTO skillInfo (skillId, price, a, b, type, allowLevel, gotNum, skillName, desc, png, outSpend) VALUES
  (211, 100, 50, 100, 1, 1, 2, 'Mass Down', 'Makes nearby enemies light and easy to push.', 'skill211.png', 10),
  (206, 120, 60, 120, 1, 1, 3, 'Slime', 'Covers nearby enemies in slime that slows them down.', 'skill206.png', 12),
  (207, 150, 70, 140, 1, 2, 0, 'Bomb', 'Sets off a blast that throws everyone around you away.', 'skill207.png', 15),
  (208, 180, 80, 160, 1, 2, 2, 'Stone', 'Turns nearby enemies to stone for a moment.', 'skill208.png', 18),
  (209, 200, 90, 180, 1, 3, 4, 'Supersonic', 'A sound wave that leaves nearby enemies dizzy.', 'skill209.png', 20),
  (210, 220, 100, 200, 1, 3, 3, 'Reaction', 'Pushes every enemy close to you back.', 'skill210.png', 22),
  (205, 250, 120, 240, 1, 5, 5, 'Freezing', 'Freezes nearby enemies in a block of ice.', 'skill205.png', 25),
  (212, 300, 140, 280, 1, 8, 0, 'Silence', 'Stops every opponent from using skills for a while.', 'skill212.png', 30);

CREATE TABLE insectInfo (
  insectId INTEGER,
  supperName TEXT,
  nickName TEXT,
  m REAL,
  ma REAL,
  v0 REAL,
  maxV REAL,
  va REAL,
  fa REAL,
  friction REAL,
  a REAL,
  b REAL,
  price INTEGER,
  skill1 INTEGER,
  skill2 INTEGER,
  skill3 INTEGER,
  skill4 INTEGER,
  lvSkill1 INTEGER,
  lvSkill2 INTEGER,
  lvSkill3 INTEGER,
  lvSkill4 INTEGER,
  gotNum INTEGER,
  gNType TEXT
);
-- Row i is insect kind i + 1; the first kind is owned from the start.
INSERT INTO insectInfo (insectId, supperName, nickName, m, ma, v0, maxV, va, fa, friction, a, b, price,
                        skill1, skill2, skill3, skill4, lvSkill1, lvSkill2, lvSkill3, lvSkill4, gotNum, gNType) VALUES
  (1, 'Sapphire Beetle King', 'Beetle', 3.0, 0.15, 2.0, 7.0, 0.1, 0.30, 10.0, 0.5, 1.0, 0, 211, 206, 209, 0, 1, 0, 0, 0, 1, 'A'),
  (2, 'Ladybird Queen', 'Ladybird', 4.5, 0.20, 1.6, 6.0, 0.08, 0.40, 14.0, 0.5, 1.0, 15, 208, 210, 207, 0, 0, 0, 0, 0, 0, 'B'),
  (3, 'Army Ant General', 'Army Ant', 2.5, 0.12, 2.4, 7.5, 0.12, 0.25, 8.0, 0.6, 1.2, 25, 206, 211, 205, 0, 0, 0, 0, 0, 0, 'A'),
  (4, 'Stag Warlord', 'Stag Beetle', 3.2, 0.16, 2.2, 7.2, 0.12, 0.35, 12.0, 0.6, 1.4, 40, 209, 212, 210, 0, 0, 0, 0, 0, 0, 'C'),
  (5, 'Golden Scarab', 'Scarab', 2.8, 0.14, 2.6, 8.0, 0.12, 0.20, 7.0, 0.7, 1.5, 60, 207, 209, 212, 211, 0, 0, 0, 0, 0, 'C'),
  (6, 'Mantis Master', 'Mantis', 5.0, 0.18, 1.5, 5.8, 0.08, 0.45, 16.0, 0.7, 1.6, 80, 210, 208, 205, 206, 0, 0, 0, 0, 0, 'B'),
  (7, 'Cricket Maestro', 'Cricket', 2.2, 0.10, 2.8, 7.8, 0.12, 0.22, 9.0, 0.8, 1.8, 100, 205, 209, 206, 0, 0, 0, 0, 0, 0, 'A'),
  (8, 'Wasp Emperor', 'Wasp', 3.6, 0.17, 2.3, 7.4, 0.1, 0.28, 11.0, 0.9, 2.0, 130, 212, 205, 208, 207, 0, 0, 0, 0, 0, 'D');

CREATE TABLE bankInfo (
  itemId INTEGER,
  price TEXT,
  Num INTEGER,
  type INTEGER,
  itemName TEXT,
  desc TEXT
);
-- In shop-card order: gold packs bought with stones, stone packs (right end of the bank
-- list), then the four items.
INSERT INTO bankInfo (itemId, price, Num, type, itemName, desc) VALUES
  (101, '5', 300, 2, 'Gold Pouch', 'Trade 5 stones for 300 gold.'),
  (102, '10', 650, 2, 'Gold Bag', 'Trade 10 stones for 650 gold.'),
  (103, '20', 1400, 2, 'Gold Sack', 'Trade 20 stones for 1400 gold.'),
  (104, '50', 3800, 2, 'Gold Chest', 'Trade 50 stones for 3800 gold.'),
  (105, '100', 8000, 2, 'Gold Hoard', 'Trade 100 stones for 8000 gold.'),
  (106, '0.99', 10, 3, 'Stone Handful', 'A handful of 10 stones.'),
  (107, '1.99', 25, 3, 'Stone Pile', 'A pile of 25 stones.'),
  (108, '4.99', 70, 3, 'Stone Heap', 'A heap of 70 stones.'),
  (109, '9.99', 150, 3, 'Stone Mound', 'A mound of 150 stones.'),
  (110, '19.99', 320, 3, 'Stone Mountain', 'A mountain of 320 stones.'),
  (301, '300', 1, 1, 'Magnet', 'A lucky magnet.'),
  (302, '500', 1, 1, 'Ankh', 'An ancient ankh.'),
  (303, '3', 1, 2, 'Double Coins', 'A double-coin charm.'),
  (304, '5', 1, 2, 'Pearl', 'A rare pearl.');

CREATE TABLE lottery (
  lottery_id INTEGER,
  lottery_name TEXT,
  lottery_num INTEGER,
  lottery_type INTEGER,
  lottery_rate INTEGER,
  lottery_zone INTEGER
);
-- One prize per wheel zone; the rarest zones hold the biggest prizes.
INSERT INTO lottery (lottery_id, lottery_name, lottery_num, lottery_type, lottery_rate, lottery_zone) VALUES
  (1, '100 gold', 100, 1, 1200, 0),
  (2, '1000 gold', 1000, 1, 100, 1),
  (3, '2 stones', 2, 2, 1000, 2),
  (4, '10 stones', 10, 2, 100, 3),
  (5, '500 gold', 500, 1, 194, 4),
  (6, '50 stones', 50, 2, 5, 5),
  (7, '5 stones', 5, 2, 300, 6),
  (8, '50 gold', 50, 1, 6500, 7),
  (9, '200 gold', 200, 1, 600, 8),
  (10, '5000 gold', 5000, 1, 1, 9);

CREATE TABLE achivement (
  achi_id INTEGER,
  achi_name TEXT,
  achi_desc TEXT,
  if1 INTEGER,
  if2 INTEGER,
  if3 INTEGER,
  ifNum INTEGER,
  award1 INTEGER,
  award2 INTEGER,
  award3 INTEGER,
  award_type INTEGER,
  gotNum INTEGER
);
-- achi_id is the row position plus 1. Every capital N of a description is replaced by the
-- current target, so descriptions use it only for that. No code raises the progress (ifNum):
-- these rows show each state a row can be in: tiers to claim, a tier in progress, and done.
INSERT INTO achivement (achi_id, achi_name, achi_desc, if1, if2, if3, ifNum, award1, award2, award3, award_type, gotNum) VALUES
  (1, 'First Steps', 'Battles won: N', 1, 5, 20, 6, 100, 300, 1000, 1, 0),
  (2, 'Coin Collector', 'Coins collected: N', 100, 500, 2000, 150, 200, 500, 1500, 1, 0),
  (3, 'Knockout', 'Enemies knocked out: N', 10, 50, 200, 12, 2, 5, 15, 2, 0),
  (4, 'Big Spender', 'Gold spent in the shop: N', 1000, 5000, 20000, 1000, 1, 3, 10, 2, 0),
  (5, 'Trainer', 'Insect level reached: N', 5, 15, 30, 1, 300, 800, 2000, 1, 0),
  (6, 'Collector', 'Insects owned: N', 2, 4, 8, 8, 3, 8, 20, 2, 3),
  (7, 'Lucky Wheel', 'Wheel spins: N', 1, 10, 50, 0, 50, 200, 800, 1, 0),
  (8, 'Star Hunter', 'Stars earned: N', 5, 15, 30, 9, 2, 6, 15, 2, 1),
  (9, 'Skill Master', 'Skill level reached: N', 3, 10, 20, 0, 200, 600, 1500, 1, 0),
  (10, 'Champion', 'Level cleared: N', 5, 10, 19, 0, 5, 10, 30, 2, 0);
